/*
 * Passes each step of the frame on to the troop's players in list order, and answers questions
 * about them as a group. The global store owns the players; the troop keeps plain pointers.
 */
#include "battle/players/Troop.h"

#include "battle/GameData.h"
#include "battle/GrowingList.h"
#include "battle/KnownIds.h"
#include "battle/units/UnitFactory.h"
#include "battle/units/UnitHero.h"

#include <algorithm>

namespace kelvarra {

Troop::Troop(int troopId) : m_troopId(troopId), m_bTreasure(troopId == TroopManager::TreasureTroopId) {}

void Troop::enlist(std::unique_ptr<Player> player) {
    // The pointer is moved away in the last statement, so the player's fields have to be set and
    // read before it.
    player->m_troop = this;
    m_bHasLocal = m_bHasLocal || player->m_bLocal;
    m_listPlayer.push_back(&GameData::g_store.adopt(std::move(player)));
}

void Troop::updateLogic(Fix64 dt) {
    for (Player* player : GrowingList(m_listPlayer)) {
        player->updateLogic(dt);
    }
}

void Troop::AdjustPosition() {
    std::ranges::for_each(m_listPlayer, &Player::AdjustPosition);
}

void Troop::updateRenderPosition(float interpolation) {
    for (Player* player : m_listPlayer) {
        player->updateRenderPosition(interpolation);
    }
}

void Troop::recordLastPos() {
    std::ranges::for_each(m_listPlayer, &Player::recordLastPos);
}

bool Troop::AcceptCard(Player& maker, const UnitCreateParams& ucp, const CardLevelEffect* effect, bool accept) {
    // Stops at the first player who accepts, so those after it are not asked.
    return std::ranges::any_of(m_listPlayer,
                               [&](Player* player) { return player->AcceptCard(maker, ucp, effect, accept); });
}

bool Troop::IsDie() const {
    // One player without a hero is enough to keep the troop from counting as dead.
    return std::ranges::all_of(
        m_listPlayer, [](const Player* player) { return player->m_hero != nullptr && player->m_hero->m_bKilled; });
}

void Troop::CreateTower() {
    // Positions count from 0, so 1 asks for the second.
    const UnitCreateParams ucp(kCrystalUnitId, CardType::Building, GameData::map().getTowerPosition(1));
    if (BattleUnitObject* tower = UnitFactory::make(ucp, nullptr, nullptr)) {
        m_listUnits.push_back(tower);
    }
}

} // namespace kelvarra
