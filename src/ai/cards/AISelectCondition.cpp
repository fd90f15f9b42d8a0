/*
 * Turns one condition of a card-choice rule into a measure and compares it with the thresholds
 * from the table. The side selects the players, the range selects their units, hands or decks, and
 * the filters decide what counts. Units are weighted by health while cards count whole. Table
 * values outside the named ones are handled at each step: an unknown side or range measures zero,
 * and an unknown sign has its own meaning in Check.
 */
#include "ai/cards/AISelectCondition.h"

#include "ai/Survey.h"
#include "battle/GameData.h"
#include "battle/Required.h"
#include "battle/tables/TableItem.h"
#include "battle/units/Reach.h"
#include "battle/units/UnitHero.h"

#include <initializer_list>
#include <optional>

namespace kelvarra {
namespace {

// Only a row of exactly this length carries the effect test. Otherwise EffectId stays 0 and
// passesEffectTest lets every unit through.
constexpr std::size_t kItemsWithEffectTest = 11;

// All is no group of players here: the caller measures both sides and subtracts. It yields an
// empty list, as an unknown side does.
std::vector<Player*> measuredPlayers(const TroopManager& troopManager, const Troop& own, AISelectSide side) {
    switch (side) {
    case AISelectSide::Enemy:
        return troopManager.getEnemyPlayer(own, false);
    case AISelectSide::Friend:
        return troopManager.getFriendPlayer(own);
    default:
        return {};
    }
}

// All three filters must pass. A Catalog of 6 accepts a catalog of 4, since they share a bit, and
// rejects 1.
bool passesFilters(const AISelectCondition& condition, int catalog, int sort, int id) {
    return passesMask(condition.Catalog, catalog) && passesMask(condition.Sort, sort) &&
           (condition.OwnId <= 0 || condition.OwnId == id);
}

bool passesEffectTest(const AISelectCondition& condition, const BattleUnitObject& unit) {
    if (condition.EffectId <= 0) {
        return true;
    }
    // The sign is compared with the one that the unit contradicts. A unit with the effect fails
    // only NotExists, and one without it fails only Exists, so an unnamed sign passes both.
    return condition.EffectSign !=
           (unit.HasEffect(condition.EffectId) ? AIEffectSign::NotExists : AIEffectSign::Exists);
}

// The hero is needed only where a distance is tested. Range Unit and the face-to-face map return
// before it is looked up, so there the player may have none.
bool isInMeasuredRange(AISelectRange range, const Player& player, const BattleUnitObject& unit) {
    if (range == AISelectRange::Unit || isFaceToFace()) {
        return true;
    }
    const UnitHero& hero = required(player.m_hero, "the computer player's hero");
    const Fix64 limit =
        range == AISelectRange::InVision ? hero.m_unitBase->m_unitVisionDistance : GameData::g_fixPlaceCardSizeUnit;
    return isWithin(hero.m_fixv3LogicPosition, unit.m_fixv3LogicPosition, limit);
}

AISelectRangeResult measureUnits(const AISelectCondition& condition, const std::vector<Player*>& owners,
                                 const Player& player) {
    AISelectRangeResult result;
    for (const BattleUnitObject* unit : livingUnits(owners)) {
        const UnitBase& base = *unit->m_unitBase;
        // Spells and treasures can be among the living units but are not part of a side's
        // strength.
        const bool fights = base.m_unitType != CardType::Magic && base.m_unitType != CardType::Treasure;
        if (fights && passesFilters(condition, base.m_nAICatalog, base.m_nAISort, base.m_id) &&
            isInMeasuredRange(condition.aISelectRange, player, *unit) && passesEffectTest(condition, *unit)) {
            // The weight scales the cost too. Two units with cards of cost 4, one at full health
            // and one at 30%, weigh 1 and 0.5, giving Number 1.5 and Point 6. A unit without a
            // card adds to Number only.
            const Fix64 weight = AISelectCondition::GetRateByHp(*unit);
            result.Number += weight;
            result.Point += weight * (base.m_cardBase ? base.m_cardBase->m_nCardEnergy : 0);
        }
    }
    return result;
}

// The pile is passed as a pointer to member, so one loop serves both hand and deck. Filters
// compare with the card's id here, not with a unit's as in measureUnits.
AISelectRangeResult measureCards(const AISelectCondition& condition, const std::vector<Player*>& owners,
                                 std::vector<CardData*> Player::*pile) {
    AISelectRangeResult result;
    for (const Player* owner : owners) {
        for (const CardData* card : owner->*pile) {
            const CardBase& base = *card->m_cardBase;
            if (passesFilters(condition, base.m_nAICatalog, base.m_nAISort, base.m_nCardId)) {
                result.Number += 1;
                result.Point += base.m_nCardEnergy;
            }
        }
    }
    return result;
}

/// Nothing for a sign without a name.
std::optional<bool> compareBySign(AISelectSign sign, Fix64 measure, Fix64 threshold) {
    switch (sign) {
    case AISelectSign::None:
        return true;
    case AISelectSign::Equal:
        return measure == threshold;
    case AISelectSign::GreaterEqual:
        return measure >= threshold;
    case AISelectSign::LessEqual:
        return measure <= threshold;
    }
    return std::nullopt;
}

/// `names` belong to the values from `first` on; any other value is written as its number.
template <typename Enum>
std::string enumText(Enum value, Enum first, std::initializer_list<const char*> names) {
    // A value below the first wraps round to a huge index, so the single comparison catches both
    // ends: a Side of 0 is written as "0".
    const auto index = static_cast<std::size_t>(value) - static_cast<std::size_t>(first);
    return index < names.size() ? names.begin()[index] : std::to_string(static_cast<int>(value));
}

std::string signText(AISelectSign sign) {
    return enumText(sign, AISelectSign::None, {"None", "Equal", "GreaterEqual", "LessEqual"});
}

} // namespace

std::string AISelectRangeResult::ToString() const {
    return "number = " + Number.ToString() + ", point = " + Point.ToString();
}

AISelectCondition::AISelectCondition(const TableItem& item) {
    const TableItem row = item.list();
    Side = row[0].as<AISelectSide>();
    aISelectRange = row[1].as<AISelectRange>();
    Catalog = row[2].integer();
    Sort = row[3].integer();
    OwnId = row[4].integer();
    NumberSign = row[5].as<AISelectSign>();
    Number = Fix64(row[6].real());
    PointSign = row[7].as<AISelectSign>();
    Point = Fix64(row[8].real());
    if (row.size() == kItemsWithEffectTest) {
        EffectSign = row[9].as<AIEffectSign>();
        EffectId = row[10].integer();
    }
}

AISelectRangeResult AISelectCondition::getSelectRangeResult(const TroopManager& troopManager, const Player& player,
                                                            AISelectSide side) const {
    const std::vector<Player*> owners = measuredPlayers(troopManager, player.troop(), side);
    switch (aISelectRange) {
    case AISelectRange::Unit:
    case AISelectRange::InVision:
    case AISelectRange::InPlaceCardSize:
        return measureUnits(*this, owners, player);
    case AISelectRange::InCards:
        return measureCards(*this, owners, &Player::m_listCards);
    case AISelectRange::InDecks:
        return measureCards(*this, owners, &Player::m_listDecks);
    default:
        return {};
    }
}

bool AISelectCondition::Check(const AISelectRangeResult& result) const {
    // None is a named sign and gives true, so it passes the condition without regard to Point.
    // With an unnamed NumberSign, PointSign decides, and if that is unnamed as well the condition
    // fails.
    return compareBySign(NumberSign, result.Number, Number)
        .value_or(compareBySign(PointSign, result.Point, Point).value_or(false));
}

Fix64 AISelectCondition::GetRateByHp(const BattleUnitObject& unit) {
    constexpr Fix64 kQuarter{0.25F};
    const Fix64 health = unit.m_fixHp / unit.m_fixOrignalHp;
    Fix64 weight = kQuarter;
    // Health on a boundary goes to the quarter above. At 0.6 the weight climbs from 0.25 to 0.5 to
    // 0.75 and stops; exactly 0.5 also gives 0.75. Zero health still weighs 0.25, and health above
    // the original value stays at 1.
    while (weight < Fix64::One && health >= weight) {
        weight += kQuarter;
    }
    return weight;
}

std::string AISelectCondition::ToString() const {
    std::string text = enumText(Side, AISelectSide::Friend, {"Friend", "Enemy", "All"});
    for (const std::string& value :
         {enumText(aISelectRange, AISelectRange::None,
                   {"None", "Unit", "InVision", "InPlaceCardSize", "InCards", "InDecks"}),
          std::to_string(Catalog), std::to_string(Sort), std::to_string(OwnId),
          enumText(EffectSign, AIEffectSign::NotExists, {"NotExists", "Exists"}), std::to_string(EffectId),
          signText(NumberSign), Number.ToString(), signText(PointSign), Point.ToString()}) {
        text += ' ' + value;
    }
    return text;
}

} // namespace kelvarra
