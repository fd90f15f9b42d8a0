/*
 * Makes units for the map through the player who is to own them, either a single one or a whole
 * wave with bonuses by level.
 */
#include "map/Spawning.h"

#include "battle/players/Player.h"
#include "battle/tables/CardManager.h"
#include "map/layout/Layout.h"

namespace kelvarra {
namespace {

const CardLevelEffect* waveBonuses(const MapRespawnUnit& entry) {
    // Below level 1 the card is not even looked up, so such a unit needs none.
    if (entry.Level < 1) {
        return nullptr;
    }
    const CardBase* const card = CardManager::Instance().getCardById(entry.UnitId);
    if (card == nullptr) {
        throw MapError("unit " + std::to_string(entry.UnitId) + " of a wave has a level but no card");
    }
    return card->bonusesAt(entry.Level);
}

} // namespace

BattleUnitObject& spawnUnit(Player& owner, int unitId, CardType type, const FixVector3& position) {
    const std::vector<BattleUnitObject*> made = owner.createUnit({unitId, type, position}, 1, nullptr);
    if (made.empty()) {
        throw MapError("the map cannot make unit " + std::to_string(unitId));
    }
    // The reference is to the unit that the owner's list holds, and the check above keeps `front`
    // off an empty list.
    return *made.front();
}

void spawnWave(Player& owner, const MapRespawnList& wave, const std::function<FixVector3(int index)>& positionOf) {
    int index = 0;
    for (const MapRespawnUnit& entry : wave.List) {
        // The index rises by one per entry, so a wave of three asks for positions 0, 1 and 2, in
        // list order.
        UnitCreateParams request(entry.UnitId, CardType::Building, positionOf(index++));
        request.moveToEmenyHero = true;
        owner.createUnit(request, 1, waveBonuses(entry));
    }
}

} // namespace kelvarra
