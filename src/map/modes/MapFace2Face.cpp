/*
 * Runs a battle of two sides, each with a crystal, a schedule of waves and a schedule of card
 * grants. The layout's spawn points are sorted by side first; then each side gets its player and
 * crystal, which the frame logic needs. Each frame turns the wave schedules, then the grants, and
 * checks the timed conditions last.
 */
#include "map/modes/MapFace2Face.h"

#include "ai/PlayerAI.h"
#include "battle/GameData.h"
#include "battle/Required.h"
#include "battle/players/PlayerFactory.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/world/Object.h"
#include "map/Spawning.h"
#include "map/layout/Layout.h"
#include "map/layout/Markers.h"
#include "net/NetPacket.pb.h"

#include <algorithm>

namespace kelvarra {
namespace {

/// Hands out the schedule's first entry if it is due, and sends it to the back with a new time.
template <typename Entry, typename HandOut>
void turnSchedule(std::vector<TimedList<Entry>>& schedule, HandOut handOut) {
    // An entry is due at exactly its time. Only one is handed out per call, so a second one that
    // is due waits for the next frame.
    if (schedule.empty() || GameData::g_fixGameLogicTime < schedule.front().time) {
        return;
    }
    handOut(schedule.front());
    // Times 10, 20 and 30 with an `incTime` of 5 each become 20, 30 and 35, then 30, 35 and 40. A
    // single entry is its own back, so 10 becomes 15.
    schedule.front().time = schedule.back().time + schedule.front().incTime;
    std::ranges::rotate(schedule, schedule.begin() + 1);
}

MapError noSpawnPoint(int troopId) {
    return MapError("side " + std::to_string(troopId) + " has waves but the layout has no spawn point for it");
}

Player& homePlayer() {
    const Troop* const troop = GameData::g_troopManager.getTroop(1);
    if (troop == nullptr || troop->m_listPlayer.empty()) {
        throw MapError("a face-to-face battle needs a player in team 1");
    }
    return *troop->m_listPlayer.front();
}

/// Where nobody has joined troop 2, a computer player without hero or deck takes its place.
Player& opposingPlayer() {
    Troop& troop = GameData::g_troopManager.getOrAddTroop(2);
    // Whoever is first in troop 2 plays this side; the computer player is made only for an empty
    // troop.
    if (!troop.m_listPlayer.empty()) {
        return *troop.m_listPlayer.front();
    }
    Packet::PlayerPacket computer;
    computer.set_aiopen(1);
    return PlayerFactory::create(&computer, troop, 0, {.computer = PlayerAI::make});
}

} // namespace

// The base reads `*info` before the move empties the pointer. `m_sides` reads through `m_info`, so
// `m_info` must be declared before it in the class.
MapFace2Face::MapFace2Face(std::shared_ptr<MapInfo> info)
    : MapObject(*info),
      m_info(std::move(info)),
      m_sides{{{1, m_info->RespawnList1, m_info->CardList1}, {2, m_info->RespawnList2, m_info->CardList2}}} {
    m_strAStarPath = "Prefabs/Battle/AStarMap4";
    m_strPositionPath = "Level/Map4/PositionsFace2Face";
    m_strDataPath = "Level/Map4/map4.bytes";
    m_bShowDrawCard = false;
}

void MapFace2Face::OnBattleInit() {
    for (const engine::Object* point : layout::children(layout::findList("RespawnList"))) {
        m_sides[sideIndex(point->component<MapRespawnPoint>().TroopId)].spawnPoints.push_back(
            layout::positionOf(*point));
    }
    const auto hasUnits = [](const MapRespawnList& wave) { return !wave.List.empty(); };
    for (const Side& side : m_sides) {
        // Checked at setup, so that a missing spawn point shows at once and not when the first
        // wave is due. A side whose waves are all empty needs no point.
        if (side.spawnPoints.empty() && std::ranges::any_of(side.waves, hasUnits)) {
            throw noSpawnPoint(side.troopId);
        }
    }
}

void MapFace2Face::OnBattleInited() {
    MapObject::OnBattleInited();
    auto& [home, away] = m_sides;
    // The player is stored before the crystal is made, since the crystal needs an owner and
    // `OnLogic` throws for a due entry without one.
    home.player = &homePlayer();
    m_Crystal1 = &spawnCrystal(*home.player, home.troopId);
    GameData::g_v3CameraMoveTo = getBasePosition(home.troopId).ToVector3();
    away.player = &opposingPlayer();
    m_Crystal2 = &spawnCrystal(*away.player, away.troopId);
}

void MapFace2Face::OnLogic() {
    for (const Side& side : m_sides) {
        turnSchedule(side.waves, [&](const MapRespawnList& wave) {
            spawnWave(required(side.player, "a side's player"), wave,
                      [&](int index) { return GetUnitRespawnPosition(side.troopId, index); });
        });
    }
    for (const Side& side : m_sides) {
        turnSchedule(side.grants, [&](const MapCardList& grant) {
            for (const MapCard& card : grant.List) {
                required(side.player, "a side's player").addCardToDecks(card.CardId, 1, 0, card.Level, false);
            }
        });
    }
    CheckGameVictory();
}

FixVector3 MapFace2Face::GetUnitRespawnPosition(int troopId, int i) const {
    const std::vector<FixVector3>& points = m_sides[sideIndex(troopId)].spawnPoints;
    if (points.empty()) {
        throw noSpawnPoint(troopId);
    }
    // Larger waves wrap around: with three points, units 0 to 4 get points 0, 1, 2, 0 and 1.
    return points[static_cast<std::size_t>(i) % points.size()];
}

MapObject::ScoreRows MapFace2Face::GetResult(int /*value*/) const {
    // Only the first crystal is looked at. Side 2 wins if it has fallen, even if both have;
    // otherwise side 1 wins, also when time runs out with both standing.
    const int winner = required(m_Crystal1, "the crystal of troop 1").m_bKilled ? 2 : 1;
    ScoreRows rows;
    for (const Player* player : participants()) {
        auto& row = rows.emplace_back();
        row.set_playerid(player->m_nPlayerId);
        row.set_win(player->troop().m_troopId == winner ? 1 : 0);
    }
    return rows;
}

} // namespace kelvarra
