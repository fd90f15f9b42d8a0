/*
 * Shows the short-lived signs of a fight: damage numbers, attribute and energy changes, hit
 * figures and thrown pictures. Texts and pictures start at the hit point and are skipped for a
 * unit that is not in view, while hit figures are made in either case. Some objects are there at
 * once and others come from an asynchronous load, whose callback checks its handles because the
 * unit may be gone by then.
 */
#include "app/services/SimpleLoader.h"
#include "battle/tables/HitEffect.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/world/Object.h"
#include "view/Looks.h"
#include "view/feedback/PopMotion.h"
#include "view/hooks/FloatingTexts.h"
#include "view/skeleton/SkeletalAnimUtils.h"
#include "view/units/UnitController.h"

namespace kelvarra {
namespace {

constexpr float kPushStrength = 200;
/// How long a floating icon or energy text grows.
constexpr float kRiseSeconds = 0.5F;
constexpr float kHitSkeletonLifetime = 3;

/// The icon of an effect's change, or none.
const char* attributeIcon(int effectId) {
    // Effects 3 and 4 share one icon. An effect not listed gets none, and `ShowAttributeChange`
    // then shows nothing.
    switch (effectId) {
    case 3:
    case 4:
        return "Images/buff_image/atk_damage_down";
    case 18:
        return "Images/buff_image/move_up";
    case 8:
        return "Images/buff_image/defence_down";
    default:
        return nullptr;
    }
}

/// A sideways and upward push, from the engine's generator: never the simulation's.
glm::vec3 randomPush() {
    // Drawn into named values, which fixes the order of the draws; the order in which call
    // arguments are evaluated is open. Times 200, the push is -60 to 60 across, 200 to 220 up and
    // -20 to 80 in depth.
    const float x = engine::random::between(-0.3F, 0.3F);
    const float y = engine::random::between(1, 1.1F);
    const float z = engine::random::between(-0.1F, 0.4F);
    return glm::vec3(x, y, z) * kPushStrength;
}

} // namespace

void UnitController::ShowHurtText(Fix64 damage) {
    if (!IsUnitInRender() || !HitPoint) {
        return;
    }
    if (auto* const texts = engine::Engine::current().findService<FloatingTexts>()) {
        // A damage of zero or below takes the second prefab.
        texts->Show(damage > 0 ? "Prefabs/FloatText1" : "Prefabs/FloatTextDamage", damage.toInt(),
                    HitPoint->transform().position());
    }
}

void UnitController::ShowAttributeChange(const HitEffect& hitEffect) {
    const char* const icon = attributeIcon(hitEffect.m_id);
    if (!IsUnitInRender() || icon == nullptr || !HitPoint) {
        return;
    }
    engine::Object* const floating = SimpleLoader::InstantiateObject("Prefabs/FloatImageText1");
    if (floating == nullptr) {
        return;
    }
    floating->transform().setPosition(HitPoint->transform().position());
    // A value of zero is coloured like a loss.
    const char* const color = hitEffect.m_value > 0 ? "white" : "#6f3607";
    looks::setLabel(*floating, "Canvas/Text",
                    std::string("<color=") + color + ">" + hitEffect.m_value.ToString() + "</color>");
    looks::setImage(*floating, "Canvas/Image", icon);
    popMotion(*floating, kRiseSeconds);
    // The same span as the motion, so the object goes when its growth ends.
    floating->destroy(kRiseSeconds);
}

void UnitController::ShowDecEnergy(int energy) {
    if (!IsUnitInRender() || energy == 0 || !HitPoint) {
        return;
    }
    // The callback holds the hit point instead of the view. The text appears where that point is
    // on arrival, not where it was at the call.
    const engine::Handle<engine::Object> hitPoint = HitPoint;
    SimpleLoader::InstantiateObjectAsync("Prefabs/FloatEnergyText", [hitPoint, energy](engine::Object& text) {
        if (!hitPoint) {
            text.destroy();
            return;
        }
        text.transform().setPosition(hitPoint->transform().position());
        // `std::to_string` brings its own minus, so only a gain needs a sign added: 5 gives "+5"
        // in green and -3 gives "-3" in blue.
        const std::string value = std::to_string(energy);
        looks::setLabel(text, "Canvas/Text",
                        energy > 0 ? "<color=green>+" + value + "</color>" : "<color=blue>" + value + "</color>");
        // The template removes itself once it has floated.
        popMotion(text, kRiseSeconds);
    });
}

void UnitController::ShowAnimation(const std::string& name, const glm::vec3& position, const std::string& animationName,
                                   float scale, bool parent) {
    const engine::Handle<UnitController> self(this);
    SkeletalAnimUtils::CreateSkeletonAnimationAsync(
        "Animation/Hits/" + name + "/", name, m_view.get(),
        [self, position, animationName, scale, parent](SkeletonAnimation& hit) {
            if (!self || !self->m_view) {
                hit.object().destroy();
                return;
            }
            hit.setCastsShadow(false);
            engine::Object& unitObject = self->object();
            // With `parent` the hit stands at `position` under the unit's parent and does not
            // follow the unit. Otherwise it sits at the unit's origin and moves with it, and
            // `position` is ignored.
            if (parent) {
                hit.object().setParent(unitObject.parent(), engine::Keep::LocalPlace);
                hit.transform().setLocalPosition(position);
            } else {
                hit.object().setParent(&unitObject, engine::Keep::LocalPlace);
                hit.transform().setLocalPosition({});
            }
            hit.setSortingOrder(sortingOrderAt(unitObject.transform().position().z));
            hit.transform().setLocalScale(glm::vec3(scale));
            hit.setAnimation(animationName, false);
            hit.object().destroy(kHitSkeletonLifetime);
        });
}

void UnitController::ShowFloatImage(const std::string& path) {
    if (!IsUnitInRender() || !HitPoint) {
        return;
    }
    engine::Object& floating = engine::Object::create("mianyi");
    looks::addSprite(floating, path, false);
    floating.transform().setLocalEulerAngles({40, 0, 0});
    floating.transform().setPosition(HitPoint->transform().position());
    floating.addComponent<engine::RigidBody>();
    floating.transform().setLocalScale(glm::vec3(0.5F));
    looks::tweenScale(floating, 0.6F, 0.5F);
    looks::push(floating, randomPush());
    floating.destroy(0.8F);
}

} // namespace kelvarra
