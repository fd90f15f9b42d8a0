/*
 * Runs the team battle. The layout supplies respawn points, treasure spots and lanes; once the
 * players are there, each team gets a crystal and towers, and each computer player a queue of
 * orders that leads down a lane to the enemy crystal. In every frame treasures respawn first, then
 * computer players may put a pickup at the front of that queue, so the march resumes behind it.
 * Reservations on the treasure spots keep two of them from choosing the same treasure.
 */
#include "map/modes/Map3V3.h"

#include "ai/PlayerAI.h"
#include "battle/GameData.h"
#include "battle/KnownIds.h"
#include "battle/Required.h"
#include "battle/players/PlayerFactory.h"
#include "battle/units/UnitHero.h"
#include "battle/units/UnitTreasure.h"
#include "engine/world/Object.h"
#include "map/Spawning.h"
#include "map/layout/Layout.h"
#include "map/layout/Markers.h"
#include "math/SRandom.h"
#include "net/NetPacket.pb.h"

namespace kelvarra {
namespace {

constexpr std::array kTeamIds{1, 2};
/// Heroes have 8000 hit points fewer here.
constexpr std::string_view kTeamHeroBonuses = "[[[1,-8000]],[],[]]";
constexpr int kHeroRespawnFrames = 225;
constexpr Fix64 kTeamBuildingSeconds = 60;

/// A computer player with this many cards and units goes for no treasure but a card chest in sight.
constexpr int kWellStockedCards = 2;
constexpr int kWellStockedUnits = 2;
/// With this many units it goes for no treasure at all.
constexpr int kFullArmy = 5;

// Throws instead of returning null, so callers use the result unchecked. Both teams must therefore
// exist by the time of `OnBattleInited`.
Troop& team(int troopId) {
    Troop* const troop = GameData::g_troopManager.getTroop(troopId);
    if (troop == nullptr) {
        throw MapError("a team battle needs a player in team " + std::to_string(troopId));
    }
    return *troop;
}

template <typename Visit>
void forEachComputerPlayer(Visit visit) {
    for (const int troopId : kTeamIds) {
        for (Player* player : team(troopId).m_listPlayer) {
            if (player->m_bAiOpen) {
                // `m_bAiOpen` and the type have to agree: a cast to a reference throws
                // `std::bad_cast` for a player that is no `PlayerAI`.
                visit(dynamic_cast<PlayerAI&>(*player));
            }
        }
    }
}

std::vector<MapPath> readLanes(std::string_view troopName) {
    engine::Object* const list = layout::findList("PathList");
    std::vector<MapPath> lanes;
    // Without "PathList", or without a child for this troop, the null list reads as empty and the
    // team has no lanes.
    for (engine::Object* lane : layout::numberedChildren(list != nullptr ? list->find(troopName) : nullptr)) {
        lanes.push_back({layout::numberedPositions(lane)});
    }
    return lanes;
}

UnitTreasure* reserveSpot(MapTreasure& spot, Player& player) {
    // The reservation lasts until `MapTreasure::spawn` puts the next treasure on the spot.
    spot.OrderPlayer = &player;
    return spot.m_unit;
}

} // namespace

Map3V3::Map3V3(const MapInfo& info) : MapObject(info) {
    m_strMapPath = "Level/Map3V3/Map3V3";
    m_strAStarPath = "Prefabs/Battle/AStarMap3v3";
    m_strPositionPath = "Level/Map3V3/Positions";
    m_strDataPath = "Level/Map3V3/map3v3.bytes";
    m_mapUnitEffects.emplace(kTeamHeroBonuses);
    m_bShowSoldierAmount = true;
    m_bShowDrawCard = false;
}

void Map3V3::OnBattleInit() {
    m_listRespawn = layout::numberedPositions(layout::findList("RespawnList"));
    readTreasureSpots();
    m_listPath1 = readLanes("1");
    m_listPath2 = readLanes("2");
}

void Map3V3::OnBattleInited() {
    // Both crystals must stand before the computer players get their orders, because
    // `sendDownALane` dereferences the enemy's.
    m_Crystal1 = &fortify(1);
    m_Crystal2 = &fortify(2);
    addNeutralTroop();
    forEachComputerPlayer([this](PlayerAI& player) { sendDownALane(player); });
    for (const Troop* troop : GameData::g_troopManager.m_listTroops) {
        for (Player* player : troop->m_listPlayer) {
            player->m_nEnergy = GameData::g_nInitEnergy;
        }
    }
}

BattleUnitObject& Map3V3::fortify(int troopId) const {
    Player& owner = PlayerFactory::create(nullptr, team(troopId), 0);
    BattleUnitObject& crystal = spawnCrystal(owner, troopId);
    for (const engine::Object* tower : layout::numberedChildren(layout::findList("TowerList"))) {
        // The towers of both teams share one numbered list, and the marker tells them apart. A
        // tower without a marker is built for neither team.
        const auto* const marker = tower->getComponent<CrystalBehaviourScript>();
        if (marker != nullptr && marker->TroopId == troopId) {
            spawnUnit(owner, kTowerUnitId, CardType::Building, layout::positionOf(*tower));
        }
    }
    return crystal;
}

void Map3V3::sendDownALane(PlayerAI& player) const {
    const int troopId = player.troop().m_troopId;
    // Orders are appended in marching order, with the attack last. Without a lane the attack on
    // the crystal is the only order added.
    if (const MapPath* const lane = GetRandomPath(troopId)) {
        for (const FixVector3& point : lane->m_listPoint) {
            player.AddLastOprator(AIOprator::Move(point));
        }
    }
    player.AddLastOprator(AIOprator::AttackUnit(*GetEnemyCrystal(troopId)));
}

const MapPath* Map3V3::GetRandomPath(int troopId) const {
    const std::vector<MapPath>& lanes = troopId == 1 ? m_listPath1 : m_listPath2;
    return lanes.empty() ? nullptr : &lanes.at(SRandom::Range(0, static_cast<int>(lanes.size())));
}

// The base class's `OnLogic` is not called, and neither is `CheckGameVictory`, so the timed
// conditions are not checked from here.
void Map3V3::OnLogic() {
    respawnTreasures();
    forEachComputerPlayer([this](PlayerAI& player) { orderTreasure(player); });
}

void Map3V3::orderTreasure(PlayerAI& player) {
    // The search for a treasure measures distances from the hero, so a player without one has to
    // be left out before it.
    if (player.m_hero == nullptr) {
        return;
    }
    if (const AIOprator* const order = player.FirstOprator();
        order != nullptr && order->m_type == AIOprator::AIOpratorType::PickTreasure) {
        // A pickup under way is kept as long as its target is unopened. Once the target is opened,
        // by whomever, the order is dropped and a new choice may follow in the same frame.
        if (!order->m_Target->m_bKilled) {
            return;
        }
        player.RemoveFirstOprator();
    }
    UnitTreasure* const treasure = chooseTreasure(player);
    if (treasure == nullptr || player.getUnitAmount() >= kFullArmy) {
        return;
    }
    // A full hand rules out only the card chest; other treasures are ordered however many cards
    // the player holds.
    if (treasure->m_unitBase->m_id != kCardChestUnitId || std::ssize(player.m_listCards) < GameData::g_nMaxCards) {
        player.AddFirstOprator(AIOprator::PickTreasure(*treasure));
    }
}

UnitTreasure* Map3V3::chooseTreasure(Player& player) {
    // A card chest in sight comes before everything else, and its energy cost is not looked at
    // here.
    if (UnitTreasure* const cardChest = GetNearestMagicTreasure(player)) {
        return cardChest;
    }
    // Both limits must be reached: a player with two cards but one unit still looks for the
    // nearest treasure.
    if (std::ssize(player.m_listCards) >= kWellStockedCards && player.getUnitAmount() >= kWellStockedUnits) {
        return nullptr;
    }
    UnitTreasure* const nearest = GetNearestTreasure(player);
    return nearest != nullptr && player.m_nEnergy >= nearest->m_useEnergy ? nearest : nullptr;
}

UnitTreasure* Map3V3::GetNearestMagicTreasure(Player& player) {
    MapTreasure* const spot = nearestFreeSpot(player, kCardChestUnitId);
    // The null test must come first, since `distance` is read through the pointer. A chest exactly
    // at the edge of vision counts as seen, and one beyond it stays unreserved for others.
    const bool inSight = spot != nullptr && spot->distance <= player.m_hero->m_unitBase->m_unitVisionDistance;
    return inSight ? reserveSpot(*spot, player) : nullptr;
}

UnitTreasure* Map3V3::GetNearestTreasure(Player& player) {
    MapTreasure* const spot = nearestFreeSpot(player, std::nullopt);
    return spot != nullptr ? reserveSpot(*spot, player) : nullptr;
}

MapTreasure* Map3V3::nearestFreeSpot(const Player& player, std::optional<int> unitId) {
    MapTreasure* nearest = nullptr;
    for (MapTreasure& spot : m_listTreasure) {
        if (!spot.isStocked() || spot.OrderPlayer != nullptr || (unitId && spot.m_nUnitId != *unitId)) {
            continue;
        }
        // `distance` is scratch space on the shared spot, overwritten by each search, so it holds
        // only for the player who searched last.
        spot.distance = FixVector3::Distance(player.m_hero->m_fixv3LogicPosition, spot.m_fixV3RespawnPosition);
        // On a tie the earlier spot stays: distances of 7, 4 and 4 choose the second spot.
        if (nearest == nullptr || spot.CompareTo(nearest) < 0) {
            nearest = &spot;
        }
    }
    return nearest;
}

// Replaces the base rule that a dead troop ends the battle. The player waits to respawn instead,
// and loses the cards and whatever energy differs from the starting amount.
void Map3V3::OnHeroDie(UnitHero& hero) {
    Player& player = hero.player();
    player.m_bRespawning = true;
    player.m_nRespawnFrame = kHeroRespawnFrames;
    player.m_nEnergy = GameData::g_nInitEnergy;
    player.ClearCardsAndDecks();
}

/// A team's heroes stand side by side, by their players' places in the battle's list.
FixVector3 Map3V3::GetHeroRespawnPosition(int /*baseId*/, int troopId, int index) {
    // Troop 1 uses entry 0, so numbers from 1 to the size of the list are valid. Others fall back
    // to a random place, which also advances the random numbers.
    if (troopId < 1 || troopId > std::ssize(m_listRespawn)) {
        return getRandomPosition();
    }
    // Indexes 0, 1 and 2 give offsets of -1, 0 and 1 along z, so the second hero stands on the
    // point itself.
    return m_listRespawn.at(troopId - 1) + FixVector3(0, 0, index - 1);
}

PickCheckResult Map3V3::CanPickupTreasure(UnitTreasure& treasure, Player& player) {
    switch (treasure.m_unitBase->m_id) {
    case kChestUnitId:
    case kSoldierChestUnitId:
        return checkRoomForUnit(player);
    case kCardChestUnitId:
        return checkRoomForCard(player);
    default:
        return PickCheckResult::OK;
    }
}

Fix64 Map3V3::BuildingDuration() const {
    return kTeamBuildingSeconds;
}

/// When both crystals fall in one frame, the owner of the second wins.
MapObject::ScoreRows Map3V3::GetResult(int /*value*/) const {
    const BattleUnitObject& first = required(m_Crystal1, "the crystal of troop 1");
    const BattleUnitObject& second = required(m_Crystal2, "the crystal of troop 2");
    // While both crystals stand there is no winner, and each row below gets 0. The win value
    // passed in plays no part.
    const Troop* const winner = first.m_bKilled ? &second.troop() : second.m_bKilled ? &first.troop() : nullptr;
    ScoreRows rows;
    for (const Player* player : participants()) {
        auto& row = rows.emplace_back();
        row.set_playerid(player->m_nPlayerId);
        row.set_win(player->m_troop == winner ? 1 : 0);
        row.set_killtimes(player->m_nKillTimes);
        row.set_dietimes(player->m_nDieTimes);
        row.set_destroytowertimes(player->m_nDestroyTowerTimes);
        row.set_race(static_cast<int>(player->m_raceType));
    }
    return rows;
}

} // namespace kelvarra
