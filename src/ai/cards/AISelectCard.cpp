/*
 * Tests a card-choice rule against the field: Check measures what each condition asks for and
 * stops at the first one that fails. All measures go through one cache shared by every rule, so
 * rules that count the same thing count it once. The cache knows neither player nor time, so
 * ClearCache has to run before another player or moment is judged.
 */
#include "ai/cards/AISelectCard.h"

#include "battle/GameData.h"
#include "battle/tables/TableItem.h"

#include <algorithm>
#include <map>
#include <utility>

namespace kelvarra {
namespace {

using MeasureKey = std::pair<AISelectSide, decltype(std::declval<AISelectCondition>().Key())>;

// Thresholds and signs are not part of the key, so conditions that differ only in those share an
// entry.
std::map<MeasureKey, AISelectRangeResult> g_cachedMeasures;

AISelectRangeResult measureFor(const AISelectCondition& condition, const Player& player) {
    if (condition.Side != AISelectSide::All) {
        return AISelectCard::GetSelectRangeResult(condition, player, condition.Side);
    }
    // The difference may be negative: 2 enemies against 5 own units give -3. Each half is cached
    // under its own side.
    const AISelectRangeResult enemy = AISelectCard::GetSelectRangeResult(condition, player, AISelectSide::Enemy);
    const AISelectRangeResult own = AISelectCard::GetSelectRangeResult(condition, player, AISelectSide::Friend);
    return {enemy.Number - own.Number, enemy.Point - own.Point};
}

} // namespace

AISelectCard::AISelectCard(const TableItem& item) {
    const TableItem row = item.list();
    AI = row[0].integer();
    Id = row[1].integer();
    aISelectConditions = row[2].records<AISelectCondition>();
    CardCatalog = row[3].integer();
    CardSort = row[4].integer();
    CardId = row[5].integer();
}

bool AISelectCard::Check(const Player& player) const {
    // A rule without conditions passes, and a condition with range None passes without being
    // measured.
    return std::ranges::all_of(aISelectConditions, [&player](const AISelectCondition& condition) {
        return condition.aISelectRange == AISelectRange::None || condition.Check(measureFor(condition, player));
    });
}

void AISelectCard::ClearCache() {
    g_cachedMeasures.clear();
}

AISelectRangeResult AISelectCard::GetSelectRangeResult(const AISelectCondition& condition, const Player& player,
                                                       AISelectSide side) {
    const MeasureKey key(side, condition.Key());
    if (const auto cached = g_cachedMeasures.find(key); cached != g_cachedMeasures.end()) {
        return cached->second;
    }
    return g_cachedMeasures[key] = condition.getSelectRangeResult(GameData::g_troopManager, player, side);
}

std::string AISelectCard::ToString() const {
    std::string text = std::to_string(Id);
    for (const int value : {AI, CardCatalog, CardSort, CardId}) {
        text += ' ' + std::to_string(value);
    }
    text += ": ";
    for (const AISelectCondition& condition : aISelectConditions) {
        text += condition.ToString();
    }
    return text;
}

} // namespace kelvarra
