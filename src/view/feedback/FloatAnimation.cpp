/*
 * Plays skeletons above moving transforms and reuses them when they have finished. Show gets a
 * free one from freeAnimation, and Fly marks it busy and starts it; OnFrame keeps it over its
 * target until the skeleton's completed event calls landed. setSkeletonAnimation has to come
 * before Fly, since without its listener nothing would set the animation free again.
 */
#include "view/feedback/FloatAnimation.h"

#include "app/services/GameConfig.h"
#include "app/services/GameUtility.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/world/Object.h"
#include "view/Layers.h"
#include "view/skeleton/SkeletalAnimUtils.h"
#include "view/skeleton/SkeletonAnimation.h"

namespace kelvarra {
namespace {

constexpr const char* kFolder = "Animation/Treasure/";
/// The battle camera's pitch.
constexpr glm::vec3 kFacingCamera{40, 0, 0};

} // namespace

void FloatAnimation::setSkeletonAnimation(SkeletonAnimation& skeleton) {
    m_skeletonAnimation = skeleton;
    // The listener holds a handle, not a bare this, because the event may come after this
    // component has died.
    const engine::Handle<FloatAnimation> self = *this;
    skeleton.completed.add([self] {
        if (self) {
            self->landed();
        }
    });
    transform().setEulerAngles(kFacingCamera);
}

void FloatAnimation::Fly(engine::Transform& follow, const std::string& skin) {
    m_bFree = false;
    followTransform = follow;
    if (!skin.empty()) {
        SetSkin(skin);
    }
    if (m_skeletonAnimation) {
        m_skeletonAnimation->setAnimation("open", false);
    }
    // Places the skeleton at once, instead of leaving it at the parking position until the next
    // frame. It works because m_bFree is already false.
    OnFrame();
}

void FloatAnimation::SetSkin(const std::string& skin) {
    if (m_skeletonAnimation) {
        m_skeletonAnimation->setSkin(skin);
    }
}

void FloatAnimation::OnFrame() {
    // Once the followed object is gone, the animation stays where it was.
    if (!m_bFree && followTransform) {
        transform().setPosition(followTransform->position() + glm::vec3(0, kHeight, 0));
    }
}

// Being free also stops OnFrame from pulling the object back to followTransform, which is still
// set.
void FloatAnimation::landed() {
    transform().setPosition(GameConfig::InvalidPosition);
    m_bFree = true;
}

void FloatAnimationUtils::Show(const std::string& animation, const std::string& skin, engine::Transform& transform) {
    if (FloatAnimation* const floating = freeAnimation(animation)) {
        floating->Fly(transform, skin);
    }
}

void FloatAnimationUtils::ShowOver(const std::string& animation, const std::string& skin,
                                   const BattleUnitObject& unit) {
    if (engine::Object* const view = unit.m_viewObject.get()) {
        Show(animation, skin, view->transform());
    }
}

FloatAnimation* FloatAnimationUtils::freeAnimation(const std::string& animation) {
    // An unknown name gets an empty pool here. A second Show while the first skeleton still plays
    // adds a second one, and dead entries are skipped until Clear.
    std::vector<engine::Handle<FloatAnimation>>& pool = m_cacheFloatAnimations[animation];
    for (const engine::Handle<FloatAnimation>& floating : pool) {
        if (floating && floating->Free()) {
            return floating.get();
        }
    }
    engine::Object& object = engine::Object::create("Float_" + animation);
    SkeletonAnimation* const skeleton = SkeletalAnimUtils::AddToObject(object, kFolder + animation + "/", animation);
    if (skeleton == nullptr) {
        // Nothing has been pooled yet, so the next Show of this name tries the load again.
        object.destroy();
        return nullptr;
    }
    auto& floating = object.addComponent<FloatAnimation>();
    floating.setSkeletonAnimation(*skeleton);
    GameUtility::SetLayer(skeleton->object(), layers::kUnits);
    pool.emplace_back(floating);
    return &floating;
}

} // namespace kelvarra
