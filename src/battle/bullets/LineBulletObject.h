#pragma once

#include "battle/bullets/BulletObject.h"

#include <vector>

namespace kelvarra {

/// A straight shot that flies the stage's reach and stops at the first enemy that it passes close to.
class LineBulletObject : public BulletObject {
public:
    /// The units that it must not hit.
    std::vector<BattleUnitObject*> m_listExclude;

    void Create(SkillTargetData& stage, BattleUnitObject& maker, const FixVector3& position,
                const FixVector3& direction, Fix64 speed, HurtObject hurt, BattleUnitObject* excludeUnit);
    void OnLogic(Fix64 dt) override;
    void OnEnd(BattleUnitObject* target) override;

private:
    bool passes(const BattleUnitObject& unit, const FixVector3& next) const;
};

} // namespace kelvarra
