/*
 * Writes test rows as JSON tables. Both tableOf overloads hand their rows to listOf, which calls
 * the text function for one row, and a unit's row takes in its skills, and a skill its stages, in
 * the same way. Columns count by position alone, so fillers such as "null" and 0 must keep their
 * places.
 */
#include "battle/Rows.h"

#include <sstream>

namespace kelvarra {
namespace {

template <typename... Items>
std::string array(const Items&... items) {
    // Items are written as they stand: a text column must bring its own quotes, and "null" becomes
    // a JSON null.
    std::ostringstream text;
    const char* separator = "[";
    ((text << separator << items, separator = ","), ...);
    return text.str() + "]";
}

template <typename Row>
std::string listOf(const std::vector<Row>& rows, std::string (*textOf)(const Row&)) {
    std::string text;
    for (const Row& row : rows) {
        text += (text.empty() ? "" : ",") + textOf(row);
    }
    return "[" + text + "]";
}

std::string stageText(const StageRow& s) {
    return array(s.catalog, s.side, s.delay, 0, "null", s.effects, s.makes, s.knockBack, s.bulletSpeed, s.bulletSkin,
                 s.shape, s.reach, s.explode, 0, 0, 0, 0, s.overlay, s.duration, s.interval, 1, 0, 0, s.hurtType, 0,
                 R"("thud")");
}

/// A second long, without a cooldown.
std::string skillText(const SkillRow& s) {
    return array(s.id, "null", 2, s.trigger, "null", 1, "null", 0, 1, 0, 0, 0, listOf(s.stages, stageText));
}

/// A reach of 4, a speed of 1 and a vision of 6 world units.
std::string unitText(const UnitRow& u) {
    // Attributes end up as item 21 and skills as item 25, the numbers that error messages give.
    return array(u.id, "null", "null", u.type, "null", 300, u.hp, 1, 75, 0, array(0, 0, u.width, u.width), 1, u.armor,
                 1, 0, 0, 0, 0, 450, 0, 0, u.attributes, 0, 0, 0, listOf(u.skills, skillText));
}

std::string cardText(const CardRow& c) {
    return array(c.id, "null", c.type, 0, c.race, c.energy, 1, "null", "null", 1, 0, 0, c.levels);
}

} // namespace

std::string tableOf(const std::vector<UnitRow>& units) {
    return listOf(units, unitText);
}

std::string tableOf(const std::vector<CardRow>& cards) {
    return listOf(cards, cardText);
}

} // namespace kelvarra
