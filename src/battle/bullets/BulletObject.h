#pragma once

#include "battle/players/TargetObject.h"
#include "battle/ports/BulletView.h"
#include "battle/skills/HurtObject.h"
#include "battle/tables/BulletSkin.h"
#include "battle/units/BaseObject.h"

namespace kelvarra {

/// A bullet aimed at a unit. It flies to where the unit stood at the launch, and hurts it wherever it is by then.
class BulletObject : public BaseObject {
public:
    SkillTargetData* m_skillTargetData = nullptr;
    BattleUnitObject* m_maker = nullptr;
    /// Holds no unit for a line bullet.
    TargetObject m_target;
    FixVector3 m_targetPosition;
    const BulletSkin* m_bulletSkin = nullptr;
    /// Units per second.
    Fix64 m_fixSpeed;
    HurtObject m_hurtObject;
    FixVector3 m_fixDirection;
    Fix64 m_fixTotalTime;
    Fix64 m_fixFlyTime;
    engine::Handle<BulletView> m_bulletController;
    /// Whether another bullet burst into this one.
    bool m_bSplited = false;
    /// Whether the flight is over, and the stage may launch the bullet again.
    bool m_bEnd = false;

    void Create(SkillTargetData& stage, BattleUnitObject& maker, const TargetObject& target, Fix64 speed,
                HurtObject hurt);
    virtual void OnLogic(Fix64 dt);
    virtual void OnEnd(BattleUnitObject* target);
    /// Removes the view.
    void Clear();

protected:
    void beginFlight(SkillTargetData& stage, BattleUnitObject& maker, Fix64 speed, HurtObject hurt);
    void bindView();
    FixVector3 nextPosition(Fix64 dt) const { return m_fixv3LogicPosition + m_fixDirection * m_fixSpeed * dt; }
};

} // namespace kelvarra
