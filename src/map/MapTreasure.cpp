/*
 * Keeps a treasure spot filled: a pickup sets the time of the next treasure, and the respawn check
 * puts one there once the spot is empty and that time has passed.
 */
#include "map/MapTreasure.h"

#include "battle/GameData.h"
#include "battle/units/UnitTreasure.h"
#include "map/Spawning.h"
#include "map/layout/Layout.h"

namespace kelvarra {

bool MapTreasure::isStocked() const {
    return m_unit != nullptr && !m_unit->m_bKilled;
}

void MapTreasure::spawn(Player& owner) {
    m_unit = dynamic_cast<UnitTreasure*>(&spawnUnit(owner, m_nUnitId, CardType::None, m_fixV3RespawnPosition));
    if (m_unit == nullptr) {
        throw MapError("unit " + std::to_string(m_nUnitId) + " of a treasure spot is no treasure");
    }
    // A reservation belongs to one treasure, so the new one starts free for every computer player.
    OrderPlayer = nullptr;
}

void MapTreasure::respawnWhenDue(Player& owner) {
    // The time must be exceeded: after a pickup at 100 with an interval of 30, nothing comes at
    // exactly 130.
    if (!isStocked() && GameData::g_fixGameLogicTime > m_fixNextRespawn) {
        spawn(owner);
    }
}

void MapTreasure::notePickup(const UnitTreasure& picked) {
    if (&picked == m_unit) {
        m_fixNextRespawn = GameData::g_fixGameLogicTime + m_nRespawnInterval;
    }
}

} // namespace kelvarra
