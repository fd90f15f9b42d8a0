/*
 * Ties one simulated bullet to a scene object and starts, orders and ends the flight of its skin.
 * Create binds the bullet and places the object at the maker; BulletStart must follow, since it
 * builds the skin from the bound bullet and gives the mover its aim. From then on the mover does
 * the flying, while OnFrame only keeps the drawing order in step with depth. OnEnd moves the
 * object to the parked layer without destroying it, so a later Create can bind it again with its
 * skin in place; Remove destroys it.
 */
#include "view/bullets/BulletController.h"

#include "app/services/GameUtility.h"
#include "app/services/SimpleLoader.h"
#include "battle/bullets/BulletObject.h"
#include "battle/players/Troop.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/particles/ParticleEmitter.h"
#include "view/Layers.h"
#include "view/bullets/DrawOrder.h"
#include "view/bullets/HitPoint.h"
#include "view/bullets/ProjectileMover.h"
#include "view/skeleton/SkeletonAnimation.h"

namespace kelvarra {
namespace {

constexpr const char* kSkinFolder = "Prefabs/Bullets/";

/// +1 when the maker faces right, else −1: as its figure faces, or else as it moves.
float facingOf(const BattleUnitObject& maker) {
    if (const engine::Object* const view = maker.m_viewObject.get()) {
        // Inactive figures count too, so a hidden unit still gives its facing.
        if (const auto* const figure = view->getComponentInChildren<SkeletonAnimation>(engine::Search::InactiveToo)) {
            return figure->scaleX();
        }
    }
    // An x of exactly zero counts as facing left.
    return maker.m_v3CurrentFaceDirection.x > Fix64::Zero ? 1.0F : -1.0F;
}

} // namespace

BulletController* BulletController::Create(const std::string& path, BulletObject& bullet, BulletView* existing) {
    // The cast gives null for a missing view and for a view of another type alike, and both cases
    // get a new instance.
    auto* controller = dynamic_cast<BulletController*>(existing);
    if (controller == nullptr) {
        engine::Object* const instance = SimpleLoader::InstantiateObject(path);
        if (instance == nullptr) {
            return nullptr;
        }
        controller = instance->getComponent<BulletController>();
        // A template without this component gets one added, so any template that can be
        // instantiated will do.
        if (controller == nullptr) {
            controller = &instance->addComponent<BulletController>();
        }
    }
    controller->setBullet(&bullet);
    return controller;
}

void BulletController::setBullet(BulletObject* bullet) {
    m_bulletObject = bullet;
    // The binding is stored by now; without a maker or a skin the object just keeps its earlier
    // place and direction.
    if (bullet == nullptr || bullet->m_maker == nullptr || bullet->m_bulletSkin == nullptr) {
        return;
    }
    const BattleUnitObject& maker = *bullet->m_maker;
    const float scale = maker.m_unitBase->m_unitScale;
    const glm::vec2 offset = bullet->m_bulletSkin->m_offset;
    const glm::vec3 logic = bullet->m_fixv3LogicPosition.ToVector3();
    // The offset is mirrored by facing and scaled with the unit: at facing -1, offset x 0.5, scale
    // 2 and logic x 3 the object stands at x = 2. The height comes from the maker's view, not from
    // the logic position.
    transform().setPosition(
        {facingOf(maker) * offset.x * scale + logic.x, offset.y * scale + maker.viewPosition().y, logic.z});
    // The turn comes after the placing, because looking at a point depends on where the object
    // stands.
    if (bullet->m_target.m_target != nullptr) {
        transform().lookAt(bullet->m_targetPosition.ToVector3());
    } else {
        transform().setForward(bullet->m_fixDirection.ToVector3());
    }
}

void BulletController::BulletStart() {
    // The flag is set before the attempt, so a skin that could not be made is not tried again at
    // each launch.
    if (!m_bSkinMade) {
        m_bSkinMade = true;
        makeSkin();
    }
    if (engine::ParticleEmitter* const emitter = skinEmitter()) {
        emitter->play();
    }
    // Takes the object back from the parked layer where OnEnd left it.
    GameUtility::SetLayer(object(), layers::kUnits);
    if (m_mover) {
        // Aiming must come first: ProjectileStart builds its curve from the target, height1 and
        // gravity1 set here.
        aimMover(*m_mover);
        m_mover->ProjectileStart();
    }
}

void BulletController::makeSkin() {
    engine::Object* const view = object().find("view");
    if (view == nullptr || m_bulletObject == nullptr || m_bulletObject->m_bulletSkin == nullptr) {
        return;
    }
    view->transform().setLocalRotation(engine::kNoRotation);
    engine::Object* const skin = SimpleLoader::InstantiateObject(kSkinFolder + m_bulletObject->m_bulletSkin->m_skin);
    if (skin == nullptr) {
        return;
    }
    skin->setParent(view, engine::Keep::LocalPlace);
    skin->transform().setLocalRotation(engine::kNoRotation);
    skin->transform().setLocalPosition(glm::vec3(0));
    skin->setName("bullet");
    projectileParticle = skin;
    m_mover = skin->getComponent<ProjectileMover>();
}

void BulletController::aimMover(ProjectileMover& mover) const {
    const TargetObject& target = m_bulletObject->m_target;
    if (target.m_target != nullptr) {
        mover.setTarget(hitPointOf(*target.m_target));
    }
    // Zero or less leaves the mover at its own speed.
    if (m_fMoverSpeed > 0) {
        mover.speed = m_fMoverSpeed;
    }
    if (mover.UseCurve) {
        // Height and gravity shrink by the same share, so a throw between points of equal height
        // takes the same time at any distance. At half the reference distance both are halved; at
        // distance zero gravity1 becomes zero and the mover builds no curve.
        const float share = target.m_distance.toFloat() / ProjectileMover::kReferenceDistance;
        mover.height1 = mover.height * share;
        mover.gravity1 = mover.gravity * share;
    }
}

void BulletController::OnFrame() {
    if (m_bulletObject == nullptr) {
        return;
    }
    // At z = 1.5 the bullet is drawn at -1500 and the emitter of its skin at -1499, just over it.
    const int order = depthOrder(transform().position().z);
    if (m_view) {
        m_view->sortingOrder = order;
    }
    if (engine::ParticleEmitter* const emitter = skinEmitter()) {
        emitter->sortingOrder = order + 1;
    }
}

void BulletController::OnEnd(BattleUnitObject* target) {
    if (target != nullptr && projectileParticle && m_mover && isInRender(*target)) {
        // A unit without an anchor gives the zero vector, which the mover takes as "no position"
        // and replaces with its own target or place.
        const engine::Transform* const anchor = hitPointOf(*target);
        m_mover->OnEnd(anchor != nullptr ? anchor->position() : glm::vec3(0));
    }
    GameUtility::SetLayer(object(), layers::kParked);
}

void BulletController::Remove() {
    // The mover destroys the flash and hit instances that it made, so it is called while its
    // handle is still valid.
    if (m_mover) {
        m_mover->Remove();
    }
    object().destroy();
}

engine::ParticleEmitter* BulletController::skinEmitter() const {
    // Null until the skin is made, and also when the skin has no emitter on its root.
    return projectileParticle ? projectileParticle->getComponent<engine::ParticleEmitter>() : nullptr;
}

bool BulletController::IsLocal() const {
    const BattleUnitObject* const maker = m_bulletObject != nullptr ? m_bulletObject->m_maker : nullptr;
    // The troop is asked for only once a player is known; a bullet without maker or player is not
    // local.
    return maker != nullptr && maker->m_player != nullptr && maker->troop().m_troopId == 1;
}

} // namespace kelvarra
