/*
 * Sends timed waves at a defender: `OnBattleInited` makes the waves' owner, which `OnLogic`
 * requires, and each tick then spawns at most one due wave and tests for the end.
 */
#include "map/modes/MapTD.h"

#include "battle/GameData.h"
#include "battle/Required.h"
#include "battle/players/PlayerFactory.h"
#include "map/Spawning.h"
#include "map/layout/Layout.h"

namespace kelvarra {
namespace {

constexpr int kDefenderTroop = 1;
constexpr int kWaveTroop = 2;
constexpr int kFirstWaveBase = 2;

} // namespace

MapTD::MapTD(std::shared_ptr<MapInfo> info) : MapObject(*info), m_info(std::move(info)) {}

void MapTD::OnBattleInit() {
    if (std::ssize(m_listBases) < kFirstWaveBase) {
        throw MapError("a tower-defence layout needs at least two bases");
    }
    MapObject::OnBattleInit();
}

void MapTD::OnBattleInited() {
    MapObject::OnBattleInited();
    m_tdPlayer = &PlayerFactory::create(nullptr, GameData::g_troopManager.getOrAddTroop(kWaveTroop), 0);
}

void MapTD::OnLogic() {
    Player& attacker = required(m_tdPlayer, "the owner of the waves");
    std::vector<MapRespawnList>& waves = m_info->RespawnList1;
    // Only the front wave is tested, so the list has to be in order of time.
    if (!waves.empty() && GameData::g_fixGameLogicTime >= waves.front().time) {
        spawnWave(attacker, waves.front(), [this](int index) { return GetHeroRespawnPosition(0, kWaveTroop, index); });
        waves.erase(waves.begin());
    }
    // Having no waves left is not enough: units of the last ones keep the battle open.
    if (waves.empty() && attacker.m_listUnits.empty()) {
        GameToEnd(1);
    } else {
        CheckGameVictory();
    }
}

FixVector3 MapTD::GetHeroRespawnPosition(int /*baseId*/, int troopId, int index) {
    // With four bases, indices 0, 1 and 2 go to bases 2, 3 and 4, and index 3 to base 2 again. The
    // check in `OnBattleInit` keeps the divisor above zero.
    const int waveBases = static_cast<int>(m_listBases.size()) - 1;
    return getBasePosition(troopId == kDefenderTroop ? 1 : kFirstWaveBase + index % waveBases);
}

} // namespace kelvarra
