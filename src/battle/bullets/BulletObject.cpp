/*
 * Flies a bullet for a time fixed at launch and delivers its hurt when that time is up. `Create`
 * computes the direction and duration, `OnLogic` advances the position, and `OnEnd` bursts the
 * bullet, applies the hurt and starts the stage's child action. The view only follows along:
 * flight and hurt run the same without one. `beginFlight` and `bindView` are shared with line
 * bullets.
 */
#include "battle/bullets/BulletObject.h"

#include "battle/GameData.h"
#include "battle/Required.h"
#include "battle/units/BattleUnitObject.h"

namespace kelvarra {
namespace {

bool isOnScreen(const BattleUnitObject& unit) {
    return unit.m_viewController && unit.m_viewController->IsUnitInRender();
}

} // namespace

void BulletObject::beginFlight(SkillTargetData& stage, BattleUnitObject& maker, Fix64 speed, HurtObject hurt) {
    // Clearing this takes a reused bullet out of the finished ones; otherwise `updateLogic` would
    // drop it from the list at the end of its pass.
    m_bEnd = false;
    m_skillTargetData = &stage;
    m_bulletSkin = &stage.m_skillTargetBase->m_bulletSkin;
    m_maker = &maker;
    m_fixSpeed = speed;
    m_fixFlyTime = Fix64::Zero;
    m_hurtObject = std::move(hurt);
}

void BulletObject::bindView() {
    m_bulletController = GameData::stage().CreateBullet("Prefabs/bullet", *this, m_bulletController.get());
}

void BulletObject::Create(SkillTargetData& stage, BattleUnitObject& maker, const TargetObject& target, Fix64 speed,
                          HurtObject hurt) {
    // Checked before any field is written, so a throw leaves the bullet as it was.
    BattleUnitObject& victim = required(target.m_target, "the bullet's target");
    beginFlight(stage, maker, speed, std::move(hurt));
    m_target = target;
    m_hurtObject.m_target = &victim;
    m_hurtObject.m_maker = &maker;
    m_fixv3LogicPosition = onGround(maker.m_fixv3LogicPosition);
    m_targetPosition = onGround(victim.m_fixv3LogicPosition);
    m_fixDirection = directionTo(m_targetPosition);
    // The duration decides the arrival, not a collision: 12 units at speed 8 take 1.5 seconds.
    m_fixTotalTime = FixVector3::Distance(maker.m_fixv3LogicPosition, victim.m_fixv3LogicPosition) / speed;

    // Visibility is judged once, at launch. A bullet between two units off the screen gets no new
    // view for this flight.
    if (isOnScreen(maker) || isOnScreen(victim)) {
        bindView();
        if (m_bulletController) {
            m_bulletController->BulletStart();
        }
    }
}

void BulletObject::OnLogic(Fix64 dt) {
    m_fixFlyTime += dt;
    if (m_fixFlyTime >= m_fixTotalTime) {
        // The last step would rarely end exactly on the target, so the position is set to it; the
        // burst below starts from there.
        m_fixv3LogicPosition = m_targetPosition;
        OnEnd(nullptr);
    } else {
        m_fixv3LogicPosition = nextPosition(dt);
    }
}

void BulletObject::OnEnd(BattleUnitObject* /*target*/) {
    m_bEnd = true;
    // The burst comes before `start`, so the fragments copy the hurt as it was before being
    // applied. They exclude the unit that this bullet was aimed at.
    if (!m_bSplited) {
        GameData::g_bulletFactory.CreateHitSplitBullet(*m_skillTargetData, m_fixv3LogicPosition, m_fixDirection,
                                                       m_fixSpeed, *m_maker, m_hurtObject, m_target.m_target);
    }
    m_hurtObject.start();
    m_skillTargetData->DoChildAction(&m_target);
    if (m_bulletController) {
        m_bulletController->OnEnd(m_target.m_target);
    }
}

void BulletObject::Clear() {
    if (m_bulletController) {
        m_bulletController->Remove();
    }
    m_bulletController = {};
}

} // namespace kelvarra
