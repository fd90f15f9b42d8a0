#include "view/EffectTypes.h"

#include "engine/world/DeclareComponent.h"
#include "view/bullets/BulletController.h"
#include "view/bullets/LLAttackController.h"
#include "view/bullets/ProjectileMover.h"
#include "view/camera/CameraFollow.h"
#include "view/feedback/FloatText.h"

namespace kelvarra {
namespace {

void declareBulletTypes() {
    using engine::declareComponent;
    declareComponent<BulletController>("BulletController").field("m_view", &BulletController::m_view);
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
    declareComponent<Projectile>("Projectile");
    declareComponent<LLAttackController>("LLAttackController").field("go", &LLAttackController::go);
    declareComponent<HotFix_Common::LLAttackController, LLAttackController>("HotFix_Common.LLAttackController");
}

void declareCameraTypes() {
    using engine::declareComponent;
    declareComponent<CameraFollow>("CameraFollow")
        .field("offset", &CameraFollow::offset)
        .field("speed", &CameraFollow::speed)
        .field("mask", &CameraFollow::mask)
        .method("Init", &CameraFollow::Init);
}

void declareFeedbackTypes() {
    engine::declareComponent<FloatText>("FloatText").property("Free", &FloatText::Free);
}

} // namespace

void declareEffectTypes() {
    declareBulletTypes();
    declareCameraTypes();
    declareFeedbackTypes();
}

} // namespace kelvarra
