/*
 * Runs the standard battle map and holds the helpers its modes share. The constructor only derives
 * paths and settings; `Init` then reads the bases and resets the poison ring, and `OnBattleInited`
 * reads the towers and creates the neutral player who owns what stands on them. From then on each
 * `OnLogic` shrinks the ring when due, respawns the centre's energy box and checks for surrender
 * and victory. It needs the neutral player, so it must not run before `OnBattleInited`.
 */
#include "map/MapObject.h"

#include "battle/GameData.h"
#include "battle/GrowingList.h"
#include "battle/KnownIds.h"
#include "battle/Required.h"
#include "battle/units/BattleUnitObject.h"
#include "battle/units/UnitTreasure.h"
#include "engine/world/Object.h"
#include "map/MapCatalog.h"
#include "map/Spawning.h"
#include "map/layout/Layout.h"
#include "map/layout/Markers.h"
#include "map/terrain/PathRequestManager.h"
#include "net/NetPacket.pb.h"

namespace kelvarra {
namespace {

/// In seconds.
constexpr Fix64 kPoisonStartTime = 270;
constexpr int kEnergyBoxInterval = 60;

constexpr int kMaxUnitsForPickup = 5;
constexpr int kMaxCardsForPickup = 5;

// An index outside the list gives the origin instead of failing. It is 64 bits wide so that a
// caller's `id - 1` cannot overflow.
FixVector3 positionOrOrigin(const std::vector<FixVector3>& positions, std::int64_t index) {
    return index >= 0 && index < std::ssize(positions) ? positions[static_cast<std::size_t>(index)] : FixVector3::Zero;
}

void poisonUnitsOutsideRing(const Troop& troop, Fix64 hurt) {
    for (const Player* player : GrowingList(troop.m_listPlayer)) {
        for (BattleUnitObject* unit : GrowingList(player->m_listUnits)) {
            // The ring is centred on the world's origin, and a unit exactly on its edge is not
            // hurt.
            if (!unit->m_bKilled && FixVector3::Magnitude(unit->m_fixv3LogicPosition) > GameData::g_fixPoisonRing) {
                unit->DoDecHp(hurt, nullptr);
            }
        }
    }
}

} // namespace

MapObject::MapObject(const MapInfo& info)
    : m_bShowDrawCard(info.Catalog == MapCatalog::kStandard || info.Catalog == MapCatalog::kSpeed ||
                      info.Catalog == MapCatalog::kTowerDefence),
      m_fixNextLogic(kPoisonStartTime),
      m_victory(info.victory) {
    Catalog = info.Catalog;
    m_nId = info.MapId;
    // Skin 3 gives "Level/Map3/MapLevel3", "Prefabs/Battle/AStarMap3", "Level/Map3/Positions" and
    // "Level/Map3/map3.bytes".
    const std::string skin = std::to_string(info.MapSkin);
    const std::string folder = "Level/Map" + skin;
    m_strMapPath = folder + "/MapLevel" + skin;
    m_strAStarPath = "Prefabs/Battle/AStarMap" + skin;
    m_strPositionPath = folder + "/Positions";
    m_strDataPath = folder + "/map" + skin + ".bytes";
}

void MapObject::Init() {
    m_listBases = layout::numberedPositions(layout::findList("BaseList"));
    m_mtCenterEnergyBox.emplace(kEnergyBoxUnitId, FixVector3::Zero, kEnergyBoxInterval);
    OnBattleInit();
}

void MapObject::OnBattleInit() {
    GameData::g_bPosisionEnabled = true;
    // The radius is global and shrinks during play, so without this a battle would begin with the
    // ring the last one left.
    GameData::g_fixPoisonRing = GameData::g_fixPoisonRingBase;
}

void MapObject::OnBattleInited() {
    m_listTowers = layout::numberedPositions(layout::findList("TowerList"));
    // Must come before `furnishTowers`, which gives its buildings and chests to the neutral
    // player.
    addNeutralTroop();
    furnishTowers();
    const std::vector<Player*>& firstTroop = GameData::g_troopManager.m_listTroops.front()->m_listPlayer;
    if (GameData::g_bRplayMode && !firstTroop.empty()) {
        GameData::stage().followWithCamera(*firstTroop.front());
    }
}

/// A tower gets an arsenal for each time that the battle's packet names it, or else a chest.
void MapObject::furnishTowers() {
    const auto packet = GameData::connection().initPacket();
    const std::string& arsenals = required(packet, "the battle's init packet").buildings();
    int number = 0;
    for (const FixVector3& tower : m_listTowers) {
        ++number;
        bool vacant = true;
        // Each byte is a tower number counted from 1. Bytes 2, 2, 3 put two arsenals on the second
        // tower, one on the third and a chest on the first. The cast keeps numbers above 127 from
        // turning negative where `char` is signed.
        for (const char named : arsenals) {
            if (static_cast<unsigned char>(named) == number) {
                neutralPlayer().AddBuilding(kArsenalTowerUnitId, tower);
                vacant = false;
            }
        }
        if (vacant && Catalog != MapCatalog::kBareTowers) {
            neutralPlayer().AddRandomTreasure(tower);
        }
    }
}

void MapObject::OnLogic() {
    tickPoisonRingWhenDue();
    if (m_mtCenterEnergyBox) {
        m_mtCenterEnergyBox->respawnWhenDue(neutralPlayer());
    }
    checkSurrender();
    CheckGameVictory();
}

void MapObject::tickPoisonRingWhenDue() {
    // The first tick comes once the logic time has passed 270 seconds.
    if (GameData::g_fixGameLogicTime <= m_fixNextLogic) {
        return;
    }
    Fix64& ring = GameData::g_fixPoisonRing;
    ring = Fix64::Max(ring - GameData::g_fixPoisonRingStep, Fix64::Zero);
    // Damage grows with the distance the ring has shrunk, this tick included. With a base of 50, a
    // step of 1, a hurt of 2 and a hurt step of 0.5, the third tick leaves a ring of 47 and hurts
    // by 2 + 3 * 0.5 = 3.5. Once the ring is at zero, the damage stays level.
    const Fix64 shrunk{Fix64::Round(GameData::g_fixPoisonRingBase - ring)};
    const Fix64 hurt = GameData::g_fixPoisonRingHurt + shrunk * GameData::g_fixPoisonRingHurtStep;
    for (const Troop* troop : GrowingList(GameData::g_troopManager.m_listTroops)) {
        if (!troop->m_bTreasure) {
            poisonUnitsOutsideRing(*troop, hurt);
        }
    }
    // Added to the due time, not to the present one, so that ticks do not drift. After a delay,
    // each call makes up one tick.
    m_fixNextLogic += Fix64::One;
}

void MapObject::addNeutralTroop() {
    Troop& troop = GameData::g_troopManager.addTroop(TroopManager::TreasureTroopId);
    // The troop takes ownership; `m_player` merely points at the player and is valid only as long
    // as the troop keeps it.
    m_player = &troop.addPlayer(std::make_unique<Player>(0, 0));
}

Player& MapObject::neutralPlayer() const {
    return required(m_player, "the neutral player");
}

BattleUnitObject& MapObject::spawnCrystal(Player& owner, int troopId) const {
    return spawnUnit(owner, kCrystalUnitId, CardType::Building, getBasePosition(troopId));
}

void MapObject::readTreasureSpots() {
    for (const engine::Object* spot : layout::children(layout::findList("TreasureList"))) {
        // Children without `TreasureOptions` are passed over.
        if (const auto* const options = spot->getComponent<TreasureOptions>()) {
            m_listTreasure.emplace_back(options->UnitId, layout::positionOf(*spot), options->RespawnInterval);
        }
    }
}

void MapObject::respawnTreasures() {
    for (MapTreasure& spot : m_listTreasure) {
        spot.respawnWhenDue(neutralPlayer());
    }
}

void MapObject::OnPickTreasure(UnitTreasure& treasure) {
    // Every spot is told of every pickup; whether the treasure was its own is left to
    // `notePickup`.
    if (m_mtCenterEnergyBox) {
        m_mtCenterEnergyBox->notePickup(treasure);
    }
    for (MapTreasure& spot : m_listTreasure) {
        spot.notePickup(treasure);
    }
}

PickCheckResult MapObject::checkRoomForUnit(const Player& player) {
    // The limit itself is already full: a player with 4 units may pick up another, one with 5 may
    // not. Cards work the same way.
    return player.getUnitAmount() < kMaxUnitsForPickup ? PickCheckResult::OK : PickCheckResult::NO_Unit;
}

PickCheckResult MapObject::checkRoomForCard(const Player& player) {
    return player.getAllCardAmount() < kMaxCardsForPickup ? PickCheckResult::OK : PickCheckResult::NO_Card;
}

PickCheckResult MapObject::pickupRule(const UnitTreasure& treasure, const Player& player) {
    // Tested first, so a treasure that uses energy needs room for a unit whatever its id. Of the
    // others, only the card chest has a limit.
    if (treasure.m_useEnergy > 0) {
        return checkRoomForUnit(player);
    }
    return treasure.m_unitBase->m_id == kCardChestUnitId ? checkRoomForCard(player) : PickCheckResult::OK;
}

FixVector3 MapObject::GetHeroRespawnPosition(int baseId, int /*troopId*/, int /*index*/) {
    // Bases count from 1, so 0 or less asks for a random place. A number past the last base gives
    // the origin, not a random place.
    return baseId > 0 ? getBasePosition(baseId) : getRandomPosition();
}

FixVector3 MapObject::getBasePosition(int baseId) const {
    return positionOrOrigin(m_listBases, std::int64_t{baseId} - 1);
}

FixVector3 MapObject::getTowerPosition(int towerId) const {
    // Unlike bases, towers are indexed from 0 here: with three towers, 2 is the last and 3 gives
    // the origin.
    return positionOrOrigin(m_listTowers, towerId);
}

FixVector3 MapObject::getRandomPosition() {
    return PathRequestManager::GetRandomPosition();
}

} // namespace kelvarra
