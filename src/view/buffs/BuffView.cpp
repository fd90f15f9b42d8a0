/*
 * Shows one buff skin on a unit, either as a flat picture or as a skeleton that loads
 * asynchronously. The constructor makes the holder object at once, and `onSkeletonArrived` fills
 * it when the figure is ready, so the other methods must cope with a skeleton that is not there
 * yet. For looping skins, `state_Event` follows the animation's loop marks, and `Destroy` uses the
 * times to let the ending play before the object goes.
 */
#include "view/buffs/BuffView.h"

#include "app/services/GameUtility.h"
#include "battle/players/Troop.h"
#include "battle/skills/Buff.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/skeleton/SkeletonVisual.h"
#include "engine/world/Object.h"
#include "view/Layers.h"
#include "view/Looks.h"
#include "view/buffs/BuffViewFaceScript.h"
#include "view/skeleton/SkeletalAnimUtils.h"
#include "view/skeleton/SkeletonAnimation.h"
#include "view/units/UnitController.h"

namespace kelvarra {
namespace {

/// The unit whose goat is the larger "goat2", and the two whose bomb sits higher.
constexpr int kBigGoatUnitId = 605;
constexpr int kRaisedBombUnitId = 622;

bool showsThroughInvisibility(const std::string& skin) {
    return skin == "ddzd" || skin == "goat";
}

} // namespace

BuffView::BuffView(Buff* buff, const HitSkin& skin, engine::Object& parent, BattleUnitObject& unit, float scale)
    : m_buff(buff), m_skin(skin) {
    engine::Object& view = engine::Object::create("BuffView");
    m_goView = view;
    if (m_skin.m_bPng) {
        engine::Component* const sprite = looks::addSprite(view, "images/buff_image/" + m_skin.m_skin, false);
        view.transform().setLocalEulerAngles({40, 0, 0});
        m_meshRender = sprite;
        // Replaces the `scale` argument, so pictures have the same size whatever the caller asks
        // for.
        scale = 0.7F;
    } else {
        std::string figure = m_skin.m_skin;
        // Half a unit above the skin's own height. With `m_skinY` at 1 the offset is 1.5, and 2.3
        // for the larger goat. `BuffController` passes it on to the health bar.
        m_fOffsetY = m_skin.m_skinY.toFloat() + 0.5F;
        if (m_skin.m_skin == "goat") {
            if (unit.m_unitBase->m_id == kBigGoatUnitId) {
                m_fOffsetY += 0.8F;
                figure = "goat2";
            }
            if (unit.m_viewController) {
                view.addComponent<BuffViewFaceScript>().controller =
                    dynamic_cast<UnitController*>(unit.m_viewController.get());
            }
        }
        const engine::Handle<engine::Object> holder(view);
        SkeletalAnimUtils::CreateSkeletonAnimationAsync(
            "Animation/Buffs/" + figure + "/", figure, &view,
            [self = std::weak_ptr(m_self), holder, figure, &unit](SkeletonAnimation& skeleton) {
                const auto alive = self.lock();
                if (!alive || !holder) {
                    skeleton.object().destroy();
                    return;
                }
                (*alive)->onSkeletonArrived(skeleton, figure, unit);
            });
        scale *= 0.5F;
    }
    view.transform().setLocalScale(glm::vec3(scale));
    GameUtility::SetLayer(view, layers::kUnits);
    // Keeping the world place means that the scale set above holds in the world, whatever the
    // parent's scale.
    view.setParent(&parent, engine::Keep::WorldPlace);
}

BuffView::~BuffView() {
    // The listener captures `this`, so it must be removed before the view goes, as the skeleton
    // can outlive it.
    if (m_skeletonAnimation && m_eventListener != 0) {
        m_skeletonAnimation->events.remove(m_eventListener);
    }
}

void BuffView::onSkeletonArrived(SkeletonAnimation& skeleton, const std::string& figure, const BattleUnitObject& unit) {
    m_skeletonAnimation = skeleton;
    engine::Object& object = skeleton.object();
    object.setParent(m_goView.get(), engine::Keep::LocalPlace);
    object.setName("Animation");
    object.transform().setLocalEulerAngles({40, 0, 0});
    glm::vec3 position{0};
    if (figure == "ddzd") {
        const int id = unit.m_unitBase->m_id;
        // The bomb is raised by 2 on unit 605 and by 1 on unit 622, and stays at the holder's
        // origin on others.
        position.y = id == kBigGoatUnitId ? 2.0F : id == kRaisedBombUnitId ? 1.0F : 0.0F;
    }
    object.transform().setLocalPosition(position);
    object.transform().setLocalScale(glm::vec3(1));
    m_meshRender = &skeleton.visual();
    if (figure == "goat2") {
        skeleton.setSkin(unit.troop().m_troopId == 2 ? "red" : "blue");
    }
    // Tests the skin's name, not the figure's, so "goat2" casts a shadow too.
    if (m_skin.m_skin == "goat") {
        skeleton.setCastsShadow(true);
    }
    if (m_skin.m_animation.empty()) {
        skeleton.setAnimation("animation", true);
    } else {
        for (std::size_t i = 0; i < m_skin.m_animation.size(); ++i) {
            // Only the last name is queued with true: of three, the first two get false.
            skeleton.queue(m_skin.m_animation[i], i + 1 == m_skin.m_animation.size());
        }
    }
    if (m_skin.m_bLoop) {
        m_eventListener = skeleton.events.add([this](const std::string& name, int value) { state_Event(name, value); });
    }
    // The constructor set the layer before the skeleton was attached, so it is set again to
    // include it.
    GameUtility::SetLayer(*m_goView, layers::kUnits);
}

void BuffView::state_Event(const std::string& name, int value) {
    if (name != "loop" || !m_skeletonAnimation) {
        return;
    }
    followLoopMark(*m_skeletonAnimation, value, m_fStartTime, m_fEndTime, m_fLoopTime);
}

void BuffView::SetTransparent(bool value) {
    // Only two skins fade, to half opacity; others ignore the call. As it is repeated each frame,
    // a skeleton that arrives later still gets the right alpha.
    if (showsThroughInvisibility(m_skin.m_skin) && m_skeletonAnimation) {
        m_skeletonAnimation->setAlpha(value ? 0.5F : 1);
    }
}

void BuffView::SetSortingOrder(int value) {
    // Does nothing until the figure has arrived, as `m_meshRender` is null until then.
    looks::setSortingOrder(m_meshRender.get(), value);
}

void BuffView::Destroy() {
    if (!m_goView) {
        return;
    }
    if (!m_skin.m_bLoop) {
        m_goView->destroy();
        return;
    }
    // The delay is the length of the ending: with the loop time at 1.2 and the end at 2, the
    // object stays for another 0.8 seconds.
    m_goView->destroy(m_fEndTime - m_fLoopTime);
    if (m_buff != nullptr && m_buff->m_bIsEnd && m_skeletonAnimation) {
        // Without this, a loop mark met during the ending would still be followed.
        m_skeletonAnimation->events.remove(m_eventListener);
        m_skeletonAnimation->setAnimation("animation", false);
        // Limits the animation to the part after the loop, which fills the delay given to
        // `destroy`.
        m_skeletonAnimation->setAnimationWindow(m_fLoopTime, m_fEndTime);
    }
}

} // namespace kelvarra
