#pragma once

#include "battle/players/TargetObject.h"
#include "math/FixVector3.h"

#include <vector>

namespace kelvarra {

class BulletObject;
class LineBulletObject;
class SkillTargetData;
struct HurtObject;

/// Launches bullets and keeps them flying.
class BulletFactory {
public:
    /// In the order of launch. A bullet launched again in the pass in which it ended is listed, and moves, twice.
    std::vector<BulletObject*> g_listBullets;

    /// One bullet for each living target or, for a skin that splits, a fan of line bullets toward the first.
    void CreateBullet(SkillTargetData& stage, BattleUnitObject& maker, const std::vector<TargetObject>& targets,
                      const HurtObject& hurt);
    /// The fan into which a bullet bursts when it arrives.
    void CreateHitSplitBullet(SkillTargetData& stage, const FixVector3& position, const FixVector3& direction,
                              Fix64 speed, BattleUnitObject& maker, const HurtObject& hurt,
                              BattleUnitObject* excludeUnit);
    void updateLogic(Fix64 dt);
    void Clear() { g_listBullets.clear(); }

private:
    void launchFan(SkillTargetData& stage, BattleUnitObject& maker, const BattleUnitObject& target,
                   const HurtObject& hurt);
};

} // namespace kelvarra
