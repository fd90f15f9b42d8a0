/*
 * Builds a skeleton as a child of the effect at creation, then picks its skin and starts its
 * animation in OnStart. With a Script set, the skin follows the side of the object two levels
 * above the script; without one, blue is used if the skeleton has it, and otherwise the skin is
 * left as it is. If no skeleton could be made, the handle stays empty and OnStart does nothing.
 */
#include "view/effects/AnimationReload.h"

#include "engine/skeleton/SkeletonData.h"
#include "engine/world/Object.h"
#include "view/IUnitIsLocal.h"
#include "view/buffs/BuffViewFaceScript.h"
#include "view/skeleton/SkeletalAnimUtils.h"
#include "view/skeleton/SkeletonAnimation.h"

namespace kelvarra {
namespace {

constexpr const char* kLocalSkin = "blue";
constexpr const char* kOtherSkin = "red";

} // namespace

void AnimationSkinChange::ChangeSkin(SkeletonAnimation* skeleton) {
    const engine::Object* const parent = object().parent();
    const engine::Object* const grandparent = parent != nullptr ? parent->parent() : nullptr;
    // With fewer than two levels above, the side cannot be told and the skin stays unchanged.
    if (grandparent == nullptr || skeleton == nullptr) {
        return;
    }
    const auto* const side = grandparent->getComponent<IUnitIsLocal>();
    // An object that has no side counts as not local and gives red.
    skeleton->setSkin(side != nullptr && side->IsLocal() ? kLocalSkin : kOtherSkin);
}

void AnimationReload::OnCreate() {
    SkeletonAnimation* const skeleton = SkeletalAnimUtils::CreateSkeletonAnimation(Path, FileName);
    if (skeleton == nullptr) {
        return;
    }
    engine::Object& figure = skeleton->object();
    figure.setParent(&object(), engine::Keep::LocalPlace);
    figure.setName("Animation");
    figure.transform().setLocalPosition(Position);
    figure.transform().setLocalEulerAngles(Rotation);
    figure.transform().setLocalScale(Scale);
    figure.addComponent<LookAtCamera>();
    m_skeletonAnimation = skeleton;
}

void AnimationReload::OnStart() {
    if (!m_skeletonAnimation) {
        return;
    }
    if (Script) {
        Script->ChangeSkin(m_skeletonAnimation.get());
    } else if (hasSkin(kLocalSkin)) {
        m_skeletonAnimation->setSkin(kLocalSkin);
    }
    m_skeletonAnimation->setAnimation(Animation, Loop);
}

bool AnimationReload::hasSkin(const std::string& skin) const {
    const auto data =
        std::dynamic_pointer_cast<const engine::SkeletonData>(SkeletalAnimUtils::GetSkeletonDataAsset(Path, FileName));
    // Data that is missing or of another type counts as lacking the skin.
    return data && data->skins().contains(skin);
}

} // namespace kelvarra
