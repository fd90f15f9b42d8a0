#pragma once

#include "battle/tables/HitEffect.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelvarra {

/// A bonus on a unit's own attributes.
struct LevelEffect_Unit {
    int m_id;
    /// Distances and speeds are in world units.
    Fix64 m_value;

    /// Reads [effect id, value].
    explicit LevelEffect_Unit(const TableItem& item);
    explicit LevelEffect_Unit(const HitEffect& effect) : m_id(effect.m_id), m_value(effect.m_value) {}
};

/// A bonus on one stage of a unit's skills.
struct LevelEffect_Skill {
    /// The category of the skills that it applies to.
    int m_type = 0;
    /// The id of the stage.
    int m_target = 0;
    int m_id = 0;
    int m_value = 0;

    /// Reads [category, stage id, effect id, value].
    explicit LevelEffect_Skill(const TableItem& item);
};

/// The bonuses that a card's level, a player or a map gives to a unit.
struct CardLevelEffect {
    std::vector<LevelEffect_Unit> m_effectSelf;
    std::vector<LevelEffect_Skill> m_effectSkill;
    /// The bonuses for the units that this unit makes, if any. Never changed, so copies share it.
    std::shared_ptr<const CardLevelEffect> m_effectMakeUnit;

    CardLevelEffect() = default;
    /// Reads [unit bonuses, skill bonuses, nested set]. No text, or an array of another length, gives no bonuses.
    explicit CardLevelEffect(const TableItem& item);
    explicit CardLevelEffect(std::string_view text);

    /// The bonuses of `first`, then those of `second`, if any. With `depth` 1 their nested sets are joined too.
    static CardLevelEffect Concat(const CardLevelEffect& first, const CardLevelEffect* second, int depth);

    /// The nested set; an empty one when there is none.
    CardLevelEffect effectMakeUnit() const { return m_effectMakeUnit ? *m_effectMakeUnit : CardLevelEffect{}; }
    std::string ToString() const;
};

} // namespace kelvarra
