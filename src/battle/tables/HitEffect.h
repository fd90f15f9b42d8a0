#pragma once

#include "battle/tables/Kinds.h"
#include "math/Fix64.h"

#include <array>
#include <optional>

namespace kelvarra {

class TableItem;

/// The effects that some rule reads. Other ids up to 41 are carried and stored like these, and change nothing.
struct EffectId {
    enum : int {
        Hp = 1,
        /// In percent of the maximum.
        HpPercent = 2,
        DamageBonus = 3,
        DamageFactor = 4,
        MagicTaken = 5,
        MagicTakenFactor = 6,
        DamageTaken = 7,
        DamageTakenFactor = 8,
        AttackSpeed = 10,
        /// The percentage of a loss that goes to the attacker instead.
        Reflection = 12,
        HealCaster = 15,
        AttackDistance = 17,
        MoveSpeed = 18,
        MoveSpeedFactor = 19,
        AttackDelay = 20,
        Duration = 21,
        Cooldown = 22,
        /// The number of hits that a buff absorbs.
        Shield = 25,
        Kill = 26,
        Displace = 27,
        Interval = 28,
        Clone = 29,
        MaxHp = 30,
        Control = 31,
        BuildingTaken = 32,
        BuildingTakenFactor = 33,
        Swap = 34,
        NearTakenFactor = 36,
        CurrentHpPercent = 37,
        FarTakenFactor = 39,
        Energy = 40,
        /// A damage bonus that lasts while the unit keeps its target.
        LockedBonus = 41,
        /// Raises the counter of the status that the value names.
        Status = 99,
    };
};

/// Something that a skill, a buff, an aura or a definition does to a unit.
struct HitEffect {
    int m_id;
    Fix64 m_value;

    HitEffect(int id, Fix64 value) : m_id(id), m_value(value) {}
    /// Reads [id, value].
    explicit HitEffect(const TableItem& item);

    bool changesHp() const {
        return m_id == EffectId::Hp || m_id == EffectId::HpPercent || m_id == EffectId::CurrentHpPercent;
    }
    /// The status that an effect of id `EffectId::Status` names.
    Status status() const { return static_cast<Status>(m_value.toInt()); }
};

enum class CombineRule { None = 0, Add = 1, Percent = 2 };

/// How two values of one effect combine, by effect id.
inline constexpr auto kCombineRules = [] {
    std::array<CombineRule, 42> rules{};
    rules.fill(CombineRule::Add);
    rules[0] = CombineRule::None;
    for (const std::size_t id : {2U, 4U, 6U, 8U, 10U, 14U, 16U, 19U, 33U, 36U, 37U, 39U}) {
        rules[id] = CombineRule::Percent;
    }
    return rules;
}();

/// Adds a table value to the `total` of effect `id`: a sum, or for a percentage a product of factors 1 + value / 100.
/// Throws std::out_of_range for an id without a rule.
Fix64 combineEffect(int id, std::optional<Fix64> total, Fix64 value);

/// `value` changed by `percent` percent. A change of zero leaves every bit.
inline Fix64 changedByPercent(Fix64 value, Fix64 percent) {
    return percent == Fix64::Zero ? value : value * (100 + percent) / 100;
}

} // namespace kelvarra
