/*
 * Turns the opening packet into a populated battle, in an order that matters: clear, seed, create
 * players, show them, then notify the map.
 */
#include "battle/driver/BattleStart.h"

#include "app/services/AppTools.h"
#include "battle/GameData.h"
#include "battle/driver/BattleLogic.h"
#include "math/SRandom.h"
#include "net/NetPacket.pb.h"

namespace kelvarra {

void startBattleFrom(const Packet::GameInitPacket& packet, BattleLogic& logic, const PlayerKinds& kinds) {
    logic.startBattle();
    AppTools::Log("Randomseed: " + std::to_string(packet.randomseed()));
    // Seeding comes before any player is made, so that random draws during their creation follow
    // the packet's seed.
    SRandom::seed(static_cast<std::uint32_t>(packet.randomseed()));

    TroopManager& troops = GameData::g_troopManager;
    for (int index = 0; index < packet.players_size(); ++index) {
        const Packet::PlayerPacket& player = packet.players(index);
        PlayerFactory::create(&player, troops.getOrAddTroop(player.team()), index, kinds);
    }
    troops.InitView();
    GameData::map().OnBattleInited();
}

} // namespace kelvarra
