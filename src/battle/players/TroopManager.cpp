/*
 * Drives all troops through a logic frame and answers how they relate to each other. A frame first
 * runs the commands stored from the previous packet and stores those of the new one, then updates
 * players, auras and separation. Failures are caught at two levels: a bad command costs one player
 * that command, while a later error ends the update for that frame. Enemy and player lists are
 * cached on first use, and the troops themselves belong to the global store.
 */
#include "battle/players/TroopManager.h"

#include "app/services/AppTools.h"
#include "battle/GameData.h"
#include "battle/GrowingList.h"
#include "battle/units/BattleUnitObject.h"
#include "net/NetPacket.pb.h"

#include <algorithm>
#include <bit>
#include <exception>

namespace kelvarra {
namespace {

// Takes one command per player and packet: a second one with the same id is ignored. The result
// points into `packet` and is valid only as long as that is.
const Packet::GameOpToClient* firstCommandOf(const Player& player, const Packet::SingleFramePacket& packet) {
    for (const Packet::GameOpToClient& op : packet.ops()) {
        if (op.playerid() == player.m_nPlayerId) {
            return &op;
        }
    }
    return nullptr;
}

/// A command that fails would fail again in every frame, and freeze the battle for everybody.
void executeOrDropCommand(Player& player) {
    try {
        player.OnSyncLastLogicFrame();
    } catch (const std::exception& error) {
        AppTools::LogError("Dropped a command of player " + std::to_string(player.m_nPlayerId) + ": " + error.what());
        player.m_lastOpt.reset();
    }
}

} // namespace

std::vector<Player*> playersOf(const std::vector<Troop*>& troops) {
    std::vector<Player*> players;
    for (const Troop* troop : troops) {
        players.insert(players.end(), troop->m_listPlayer.begin(), troop->m_listPlayer.end());
    }
    return players;
}

// Resets the caches, the auras and the failure count along with the troop list. Only pointers to
// the troops are dropped here, since the store owns them.
void TroopManager::Clear() {
    *this = {};
}

Troop& TroopManager::addTroop(int troopId) {
    // The id is not checked for duplicates; `getTroop` would find the earlier of two.
    return *m_listTroops.emplace_back(&GameData::g_store.make<Troop>(troopId));
}

Troop& TroopManager::getOrAddTroop(int troopId) {
    Troop* const troop = getTroop(troopId);
    return troop != nullptr ? *troop : addTroop(troopId);
}

void TroopManager::ClearCache() {
    for (Troop* troop : m_listTroops) {
        troop->m_enemies.reset();
    }
    // The vicinity list was gathered from the enemy lists, so it has to go with them.
    noteFieldChanged();
}

void TroopManager::updateLogic(Fix64 dt, const Packet::SingleFramePacket* packet) {
    // Without a packet the stored commands are neither run nor replaced.
    if (packet != nullptr) {
        runCommands(*packet);
    }
    try {
        runPlayers(dt);
    } catch (const std::exception& error) {
        // Every client fails at the same point, so they stay in step.
        reportSkippedUpdate(error);
    }
    // Outside the `try`, so that a frame cut short does not hand its list on to the next one.
    m_listMoveableUnit.clear();
}

/// The battle is no longer the one its tables describe: the log says so at the first failure, then at each doubling
/// of their count.
void TroopManager::reportSkippedUpdate(const std::exception& error) {
    ++m_skippedUpdates;
    // True for 1, 2, 4, 8 and so on: the third failure is silent, the fourth is logged.
    if (!std::has_single_bit(m_skippedUpdates)) {
        return;
    }
    const std::string frame = std::to_string(GameData::g_uGameLogicFrame);
    AppTools::LogError(m_skippedUpdates == 1
                           ? "logic frame " + frame + " skipped the rest of the troops' update: " + error.what()
                           : "the troops' update has been cut short " + std::to_string(m_skippedUpdates) +
                                 " times in this battle, last in logic frame " + frame + ": " + error.what());
}

void TroopManager::runCommands(const Packet::SingleFramePacket& packet) {
    for (const Troop* troop : GrowingList(m_listTroops)) {
        for (Player* player : GrowingList(troop->m_listPlayer)) {
            // The stored command has to run before the next line replaces it. A command that
            // arrives with one packet thus takes effect when the following packet is run.
            executeOrDropCommand(*player);
            player->SetLastLogicOpt(firstCommandOf(*player, packet));
        }
    }
}

void TroopManager::runPlayers(Fix64 dt) {
    for (Troop* troop : GrowingList(m_listTroops)) {
        troop->updateLogic(dt);
    }
    m_haloManager.updateLogic(dt);
    // A separate pass, so that units are pushed apart only after every troop and aura has been
    // updated.
    std::ranges::for_each(m_listTroops, &Troop::AdjustPosition);
}

void TroopManager::updateRenderPosition(float interpolation) {
    for (Troop* troop : m_listTroops) {
        troop->updateRenderPosition(interpolation);
        for (Player* player : troop->m_listPlayer) {
            if (player->m_bLocal) {
                player->ShowCardList();
            }
        }
    }
}

void TroopManager::recordLastPos() {
    std::ranges::for_each(m_listTroops, &Troop::recordLastPos);
}

void TroopManager::InitView() {
    const std::vector<PlayerPanel*> panels = GameData::stage().createPlayerPanels();
    if (!GameData::g_bRplayMode) {
        return;
    }
    const std::vector<Player*> players = playersOf(m_listTroops);
    // Pairs by index up to the shorter list: with two panels and three players the third player
    // gets none. The stage returns the right panel first, so that one goes to the first player of
    // the first troop.
    for (std::size_t i = 0; i < std::min(panels.size(), players.size()); ++i) {
        panels[i]->player = players[i];
        players[i]->playerStatusView = panels[i];
    }
}

bool TroopManager::IsGameEnd() const {
    const bool isOver = std::ranges::any_of(m_listTroops, &Troop::IsDie);
    if (isOver) {
        AppTools::Log("game end++++++++++++++++++++++++++++++++++++++++++++++++");
    }
    return isOver;
}

Troop* TroopManager::getTroop(int troopId) const {
    const auto troop = std::ranges::find(m_listTroops, troopId, &Troop::m_troopId);
    return troop != m_listTroops.end() ? *troop : nullptr;
}

Troop* TroopManager::GetEnemyTroop(const Player& player) const {
    const auto enemy = std::ranges::find_if(
        m_listTroops, [&](const Troop* troop) { return troop != player.m_troop && !troop->m_bTreasure; });
    return enemy != m_listTroops.end() ? *enemy : nullptr;
}

const std::vector<Troop*>& TroopManager::getEnemyTroop(Troop& troop) {
    if (!troop.m_enemies) {
        // `emplace` copies the full troop list into the cache and returns it, and the erase then
        // takes out the troop itself. With troops 0, 1 and 2, troop 1 gets 0 and 2. A troop added
        // later is missing until `ClearCache`.
        std::erase(troop.m_enemies.emplace(m_listTroops), &troop);
    }
    return *troop.m_enemies;
}

std::vector<Player*> TroopManager::getEnemyPlayer(const Troop& troop, bool hasTreasureTroop) const {
    std::vector<Player*> players = playersOf(m_listTroops);
    // Built anew for each call, so unlike the cached lists it includes players who joined late.
    std::erase_if(players, [&](const Player* player) {
        return player->m_troop == &troop || (player->m_troop->m_bTreasure && !hasTreasureTroop);
    });
    return players;
}

const std::vector<Player*>& TroopManager::getAllPlayer() {
    // Once filled, the list stays as it is until `Clear`; `ClearCache` does not touch it.
    if (m_ListPlayer.empty()) {
        m_ListPlayer = playersOf(m_listTroops);
    }
    return m_ListPlayer;
}

const std::vector<Troop*>& TroopManager::getTargetTroops(const BattleUnitObject& unit, const SkillTargetData& stage) {
    // Static, because the caller receives a reference that must outlive this call.
    static const std::vector<Troop*> kNone;
    switch (stage.m_skillTargetBase->m_stTarget) {
    case TargetType::All:
        return m_listTroops;
    case TargetType::Friend:
        return getFriendTroop(unit.troop());
    case TargetType::Enemy:
        return getEnemyTroop(unit.troop());
    default:
        return kNone;
    }
}

void TroopManager::HaloNeedUpdate(const Halo& halo) {
    for (Halo* live : m_haloManager.m_listHalos) {
        // Matched by buff id, so auras of other units with the same id are emptied too. The flag
        // is set along with the emptying to request the update that follows.
        if (live->buffId() == halo.buffId()) {
            live->m_bNeedUpdate = true;
            live->ClearUnit();
        }
    }
}

void TroopManager::ResetUnitHalo(BattleUnitObject& unit) {
    // Every live aura is asked, whether or not it holds the unit.
    for (Halo* live : m_haloManager.m_listHalos) {
        live->ResetUnit(unit);
    }
}

} // namespace kelvarra
