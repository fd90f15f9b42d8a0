/*
 * Registers the effect, bullet, camera, feedback and pointer components under the names by which
 * templates refer to them, each with the members a template may address. Every entry pairs a
 * string with a type or a pointer to a member. The compiler checks the pointer but not the string,
 * so a mistyped or changed string still builds and simply stops matching the data.
 * declareEffectTypes is the single entry point and runs the group functions below.
 */
#include "view/EffectTypes.h"

#include "engine/world/DeclareComponent.h"
#include "view/bullets/BulletController.h"
#include "view/bullets/LLAttackController.h"
#include "view/bullets/LaserBeam.h"
#include "view/bullets/LineView.h"
#include "view/bullets/ProjectileMover.h"
#include "view/camera/CameraFollow.h"
#include "view/camera/ResetMainCamera.h"
#include "view/camera/ScreenDrag.h"
#include "view/effects/AnimationReload.h"
#include "view/effects/EffectScripts.h"
#include "view/effects/JSCModify.h"
#include "view/effects/LinearDistort.h"
#include "view/effects/PictureHolder.h"
#include "view/effects/PoisonRingController.h"
#include "view/effects/SanTiCollision.h"
#include "view/feedback/FloatAnimation.h"
#include "view/feedback/FloatText.h"
#include "view/feedback/FloatView.h"
#include "view/pointers/AnimatorToImage.h"
#include "view/pointers/BattleRangeBox.h"
#include "view/pointers/PointerAnimations.h"

namespace kelvarra {
namespace {

// Pointers to members are taken here from free functions, so each listed member has to be
// accessible outside its class.
void declareBulletTypes() {
    using engine::declareComponent;
    declareComponent<BulletController>("BulletController").field("m_view", &BulletController::m_view);
    // OnEnd is registered as a method, apart from the fields, so it is something to be called by
    // name and not a value to be filled in.
    declareComponent<ProjectileMover>("ProjectileMover")
        .field("speed", &ProjectileMover::speed)
        .field("UseFirePointRotation", &ProjectileMover::UseFirePointRotation)
        .field("rotationOffset", &ProjectileMover::rotationOffset)
        .field("hit", &ProjectileMover::hit)
        .field("flash", &ProjectileMover::flash)
        .field("Detached", &ProjectileMover::Detached)
        .field("UseCurve", &ProjectileMover::UseCurve)
        .field("Rotate", &ProjectileMover::Rotate)
        .field("ps", &ProjectileMover::ps)
        .field("height", &ProjectileMover::height)
        .field("gravity", &ProjectileMover::gravity)
        .method("OnEnd", &ProjectileMover::OnEnd);
    // Has no members listed: a template can name the component, but this entry offers nothing to
    // set on it.
    declareComponent<Projectile>("Projectile");
    declareComponent<LaserBeam>("LaserBeam")
        .field("HitEffect", &LaserBeam::HitEffect)
        .field("HitOffset", &LaserBeam::HitOffset)
        .field("MainTextureLength", &LaserBeam::MainTextureLength)
        .field("NoiseTextureLength", &LaserBeam::NoiseTextureLength)
        .field("Circles", &LaserBeam::Circles)
        .field("speed", &LaserBeam::speed)
        .field("maxDistance", &LaserBeam::maxDistance)
        .method("DisablePrepare", &LaserBeam::DisablePrepare);
    // EndPostion is spelled alike in the string and in the class. Correcting the string alone
    // would still compile, but would no longer match templates that use the present spelling.
    declareComponent<LineView>("LineView")
        .field("StartPosition", &LineView::StartPosition)
        .field("EndPostion", &LineView::EndPostion)
        .field("yOffset", &LineView::yOffset)
        .field("interval", &LineView::interval)
        .field("Enabled", &LineView::Enabled);
    declareComponent<LLAttackController>("LLAttackController").field("go", &LLAttackController::go);
    // A separate type from the one above, which it names as its second type argument. The dotted
    // string keeps the two apart although their class names are the same, and go is listed on the
    // first entry alone.
    declareComponent<HotFix_Common::LLAttackController, LLAttackController>("HotFix_Common.LLAttackController");
}

// CameraFollow and ScreenDrag both have a field named mask; names need to be unique within a
// component, not across components.
void declareCameraTypes() {
    using engine::declareComponent;
    declareComponent<CameraFollow>("CameraFollow")
        .field("offset", &CameraFollow::offset)
        .field("speed", &CameraFollow::speed)
        .field("mask", &CameraFollow::mask)
        .method("Init", &CameraFollow::Init);
    declareComponent<ScreenDrag>("ScreenDrag")
        .field("mask", &ScreenDrag::mask)
        .field("forbidInDrag", &ScreenDrag::forbidInDrag);
    declareComponent<ResetMainCamera>("ResetMainCamera");
}

void declareFeedbackTypes() {
    using engine::declareComponent;
    // Free is registered through property rather than field, here and for FloatAnimation, unlike
    // the plain values in the other entries.
    declareComponent<FloatText>("FloatText").property("Free", &FloatText::Free);
    declareComponent<FloatAnimation>("FloatAnimation").property("Free", &FloatAnimation::Free);
    declareComponent<FloatView>("FloatView")
        .field("perRadian", &FloatView::perRadian)
        .field("radius", &FloatView::radius);
}

// FingerAnimation, FingerUIAnimation and IndicatorAnimation each list a Finger of their own. They
// share no declared base, so a change to one entry does not carry over to the others.
void declarePointerTypes() {
    using engine::declareComponent;
    declareComponent<FingerAnimation>("FingerAnimation").field("Finger", &FingerAnimation::Finger);
    // Frame is a field and SetFrame a method, so the two are registered by different calls despite
    // their related names.
    declareComponent<FingerUIAnimation>("FingerUIAnimation")
        .field("Finger", &FingerUIAnimation::Finger)
        .field("Frame", &FingerUIAnimation::Frame)
        .field("Scale", &FingerUIAnimation::Scale)
        .method("SetFrame", &FingerUIAnimation::SetFrame);
    declareComponent<RouteArrowStretch>("RouteArrowStretch")
        .field("From", &RouteArrowStretch::From)
        .field("To", &RouteArrowStretch::To)
        .field("Height", &RouteArrowStretch::Height);
    declareComponent<IndicatorAnimation>("IndicatorAnimation")
        .field("Circle", &IndicatorAnimation::Circle)
        .field("Finger", &IndicatorAnimation::Finger);
    declareComponent<AnimatorToImage>("AnimatorToImage");
    declareComponent<BattleRangeBox>("BattleRangeBox")
        .field("rect", &BattleRangeBox::rect)
        .field("AspectRatio", &BattleRangeBox::AspectRatio)
        .field("ProjectorHeight", &BattleRangeBox::ProjectorHeight);
}

void declareEffectScriptTypes() {
    using engine::declareComponent;
    declareComponent<SanTiCollision>("SanTiCollision");
    declareComponent<LinearDistort>("LinearDistort")
        .field("XSpeed", &LinearDistort::XSpeed)
        .field("YSpeed", &LinearDistort::YSpeed);
    declareComponent<PictureHolder>("PictureHolder").field("pictures", &PictureHolder::pictures);
    // Not to be confused with DDLHModify in the modifier group: the two are declared independently
    // and have no member name in common.
    declareComponent<DDLHScript>("DDLHScript")
        .field("attackPS", &DDLHScript::attackPS)
        .field("buildIn", &DDLHScript::buildIn);
    declareComponent<SanTiScript>("SanTiScript")
        .field("m_ballTransform", &SanTiScript::m_ballTransform)
        .field("m_ball", &SanTiScript::m_ball)
        .field("m_shockwave", &SanTiScript::m_shockwave)
        .field("m_ground", &SanTiScript::m_ground);
    declareComponent<AnimationPlay>("AnimationPlay")
        .field("skeletonAnimations", &AnimationPlay::skeletonAnimations)
        .field("particleSystems", &AnimationPlay::particleSystems);
    declareComponent<AnimationSkinChange>("AnimationSkinChange");
    // The strings Position, Rotation and Scale belong to this component's own members, not to the
    // transform of the object it sits on.
    declareComponent<AnimationReload>("AnimationReload")
        .field("Path", &AnimationReload::Path)
        .field("FileName", &AnimationReload::FileName)
        .field("Position", &AnimationReload::Position)
        .field("Rotation", &AnimationReload::Rotation)
        .field("Scale", &AnimationReload::Scale)
        .field("Animation", &AnimationReload::Animation)
        .field("Loop", &AnimationReload::Loop)
        .field("Script", &AnimationReload::Script);
    // The string m_fMin keeps its prefix because it repeats the member's name exactly; dropping
    // the prefix from the string alone would break the match with the data.
    declareComponent<PoisonRingController>("PoisonRingController")
        .field("projTransform", &PoisonRingController::projTransform)
        .field("fxs", &PoisonRingController::fxs)
        .field("mask", &PoisonRingController::mask)
        .field("m_fMin", &PoisonRingController::m_fMin);
}

// The components after ModifyBase name it as their second type argument and list just the members
// they add, so Scale and View appear once, on the base. A new modifier should follow the same form
// and stand after the base.
void declareModifierTypes() {
    using engine::declareComponent;
    declareComponent<ModifyBase>("ModifyBase").field("Scale", &ModifyBase::Scale).field("View", &ModifyBase::View);
    declareComponent<PSModify, ModifyBase>("PSModify").field("m_psForSize", &PSModify::m_psForSize);
    declareComponent<IceModify, ModifyBase>("IceModify").field("m_psForSize", &IceModify::m_psForSize);
    declareComponent<ConeModify, ModifyBase>("ConeModify").field("m_psForSize", &ConeModify::m_psForSize);
    // listPS is declared again for this and the next two components because each class has its own
    // member of that name; ModifyBase has none to share.
    declareComponent<ZLZHController, ModifyBase>("ZLZHController").field("listPS", &ZLZHController::listPS);
    declareComponent<DDLHModify, ModifyBase>("DDLHModify").field("listPS", &DDLHModify::listPS);
    declareComponent<FSSYModify, ModifyBase>("FSSYModify").field("listPS", &FSSYModify::listPS);
    // listPlaybackSpeed and playbackSpeed are two different members with similar names, so each
    // string has to stay with its own pointer.
    declareComponent<JSCModify, ModifyBase>("JSCModify")
        .field("listPSCurve", &JSCModify::listPSCurve)
        .field("listPSConstant", &JSCModify::listPSConstant)
        .field("listPSShape", &JSCModify::listPSShape)
        .field("listPS3DStartSize", &JSCModify::listPS3DStartSize)
        .field("listPlaybackSpeed", &JSCModify::listPlaybackSpeed)
        .field("listTransform", &JSCModify::listTransform)
        .field("listProjector", &JSCModify::listProjector)
        .field("playbackSpeed", &JSCModify::playbackSpeed);
}

} // namespace

// A group that is not called here leaves its components undeclared, so a new group function needs
// a line of its own. No group names a base from another group: ModifyBase and LLAttackController
// are each declared beside the types that build on them.
void declareEffectTypes() {
    declareModifierTypes();
    declareBulletTypes();
    declareCameraTypes();
    declareFeedbackTypes();
    declarePointerTypes();
    declareEffectScriptTypes();
}

} // namespace kelvarra
