/*
 * Reads the bonuses that a card level gives to a unit, to its skills and to the units it makes,
 * and joins the sets of several levels. Joining only appends, so entries with the same id stay
 * separate. The set for made units has the same form and is held by a shared pointer to const, so
 * copies of a set can share it.
 */
#include "battle/tables/CardLevelEffect.h"

#include "battle/tables/TableItem.h"

#include <nlohmann/json.hpp>

namespace kelvarra {
namespace {

bool isBonusSet(const TableItem& item) {
    return item.isArray() && item.size() == 3;
}

} // namespace

LevelEffect_Unit::LevelEffect_Unit(const TableItem& item) {
    const TableItem pair = item.list();
    m_id = pair[0].integer();
    // These two values are lengths in table units and need the distance conversion; the others are
    // plain integers.
    const bool inTableUnits = m_id == EffectId::AttackDistance || m_id == EffectId::MoveSpeed;
    m_value = inTableUnits ? pair[1].distance() : pair[1].integer();
}

LevelEffect_Skill::LevelEffect_Skill(const TableItem& item) {
    const TableItem row = item.list();
    m_type = row[0].integer();
    m_target = row[1].integer();
    m_id = row[2].integer();
    m_value = row[3].integer();
}

CardLevelEffect::CardLevelEffect(const TableItem& item) {
    if (item.isEmpty()) {
        return;
    }
    const TableItem set = item.list();
    // Anything but an array of three leaves the set empty without an error.
    if (!isBonusSet(set)) {
        return;
    }
    m_effectSelf = set[0].records<LevelEffect_Unit>();
    m_effectSkill = set[1].records<LevelEffect_Skill>();
    if (const std::optional<TableItem> nested = set[2].tryNested(); nested && isBonusSet(*nested)) {
        m_effectMakeUnit = std::make_shared<const CardLevelEffect>(*nested);
    }
}

CardLevelEffect::CardLevelEffect(std::string_view text) : CardLevelEffect(TableItem(text, "level bonuses")) {}

// At depth 1 the sets for made units are joined too, by a call at depth 0 that ends the recursion.
// At depth 0 the result keeps the nested set of `first`, and that of `second` is ignored.
CardLevelEffect CardLevelEffect::Concat(const CardLevelEffect& first, const CardLevelEffect* second, int depth) {
    CardLevelEffect result = first;
    if (second == nullptr) {
        return result;
    }
    result.m_effectSelf.insert(result.m_effectSelf.end(), second->m_effectSelf.begin(), second->m_effectSelf.end());
    result.m_effectSkill.insert(result.m_effectSkill.end(), second->m_effectSkill.begin(), second->m_effectSkill.end());
    if (depth == 1) {
        result.m_effectMakeUnit =
            std::make_shared<const CardLevelEffect>(Concat(first.effectMakeUnit(), second->m_effectMakeUnit.get(), 0));
    }
    return result;
}

std::string CardLevelEffect::ToString() const {
    std::string text = "self:";
    for (const LevelEffect_Unit& bonus : m_effectSelf) {
        text += "[" + std::to_string(bonus.m_id) + "," + bonus.m_value.ToString() + "]";
    }
    text += "skill:";
    for (const LevelEffect_Skill& bonus : m_effectSkill) {
        // The type is printed last, although it comes first in the table, and the target is left
        // out.
        text += "[" + std::to_string(bonus.m_id) + "," + std::to_string(bonus.m_value) + ", " +
                std::to_string(bonus.m_type) + "]";
    }
    return text + "makeunit:\n" + (m_effectMakeUnit ? m_effectMakeUnit->ToString() : "null");
}

} // namespace kelvarra
