#pragma once

#include "battle/skills/SkillTargetData.h"
#include "battle/tables/SkillBase.h"

#include <vector>

namespace kelvarra {

struct CardLevelEffect;

/// One skill of one unit: its cooldown, the progress of its present use, and its stages.
class SkillData {
public:
    SkillData(BattleUnitObject& unit, const SkillBase& basicData, const CardLevelEffect* cardLevelEffect);
    SkillData(const SkillData&) = delete;
    SkillData& operator=(const SkillData&) = delete;

    /// Neither is ever null.
    BattleUnitObject* m_unit;
    const SkillBase* m_basicData;
    /// Whether the last use has ended.
    bool m_bCompleted = false;
    Fix64 m_fixAttackDistance;
    /// The top-level stages.
    std::vector<SkillTargetData*> m_skillTargets;
    /// Seconds into the use, scaled by the unit's attack speed.
    Fix64 m_fixAccumilatedTime;
    Fix64 m_fixTotalTime;
    bool m_bAudioPlayed = false;
    /// When it is ready, on the unit's clock; `Fix64::NegativeInfinity` until its first cooldown starts.
    Fix64 m_fixNext = Fix64::NegativeInfinity;
    /// In seconds.
    int m_fixBaseCooldown;
    /// The target of the last release check, at which line stages aim.
    BattleUnitObject* m_startTarget = nullptr;

    /// The arguments, either of which may be null, reach only the stages that act at once.
    void start(const TargetObject* target, Player* replaceMaker);
    void updateLogic(Fix64 dt);
    /// Ends the use; hits not yet made are lost.
    void Stop();

    bool canRelease() const;
    void StartCoolDown();
    bool checkBreak(BreakType type) const;
    void resetCooldown(BreakType type);

    /// Lets the aura stages make new auras at their next start.
    void Clear();
    /// Lets go of the stages' bullets.
    void Destory();
    /// The first top-level stage. Throws std::out_of_range when there is none.
    SkillTargetData& getMainTarget() const;

private:
    IdTable<StageBonuses> takeBonuses(const CardLevelEffect& cardLevelEffect);
    void addStage(SkillTargetData& stage);
    void postpone(Fix64 dt);
    void playSoundWhenDue();
};

} // namespace kelvarra
