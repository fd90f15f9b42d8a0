#pragma once

#include "battle/tables/SkillAudio.h"
#include "battle/tables/SkillControllerData.h"
#include "battle/tables/SkillTargetBase.h"

#include <optional>
#include <string>
#include <vector>

namespace kelvarra {

enum class SkillTriggerType {
    None = 0,
    /// When a soldier first sees an enemy.
    OnEnter = 1,
    /// Whenever it is ready and an enemy is in sight.
    InBattle = 2,
    OnDie = 3,
    OnCreate = 4,
    /// When a soldier first has an enemy in reach.
    OnStartAttack = 5,
    Always = 6,
};

/// Whether a skill waits for a first cooldown.
enum class CDType { Delay = 0, Immediately = 1 };

/// The causes of an interruption, as bits: a knock-back counts as both of the others.
enum class BreakType { Disable = 0, Move = 1, BlockOut = 2, BeatBack = 3 };

/// What an interruption does to the cooldown. Only `Reset` does anything.
enum class BreakCD { Default = 0, Reset = 1, Stop = 2 };

/// A skill row of a unit definition.
struct SkillBase {
    int m_skillId = 0;
    std::string m_skillName;
    /// Level bonuses address skills by this category.
    int m_skillCatalog = 0;
    SkillTriggerType m_skillTrigger{};
    std::optional<SkillControllerData> m_skillControllerData;
    /// The length of one use, in seconds despite the name.
    Fix64 m_skillTotalFrames;
    std::optional<SkillAudio> m_skillAudio;
    /// In seconds; 0 or less is none.
    int m_skillCoolDown = 0;
    CDType m_skillCDType{};
    BreakType m_skillBreakType{};
    BreakCD m_skillBreakCD{};
    /// With 0 the unit's attack distance applies.
    Fix64 m_skillAtkDistance;
    std::vector<SkillTargetBase> m_skillTargets;

    explicit SkillBase(const TableItem& item);

    /// The first stage row. Throws std::out_of_range when there is none.
    const SkillTargetBase& getMainTarget() const;
};

} // namespace kelvarra
