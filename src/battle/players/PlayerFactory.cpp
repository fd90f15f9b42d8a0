/*
 * Picks the kind of player that a packet asks for, adds it to the troop and then fills it in. The
 * computer flag is tested before the local id, so a packet with both yields a computer player.
 */
#include "battle/players/PlayerFactory.h"

#include "battle/GameData.h"
#include "battle/players/PlayerCrystal.h"
#include "net/NetPacket.pb.h"

#include <stdexcept>

namespace kelvarra {
namespace {

std::unique_ptr<Player> makePlayerOfKind(const Packet::PlayerPacket* packet, int index, const PlayerKinds& kinds) {
    if (packet == nullptr) {
        return std::make_unique<PlayerCrystal>(index);
    }
    if (packet->aiopen() == 1) {
        if (!kinds.computer) {
            throw std::logic_error("this battle cannot make computer players");
        }
        return kinds.computer(packet->playerid(), index, packet->aitime(), packet->aitype());
    }
    if (kinds.local && packet->playerid() == GameData::connection().m_nPlayerId) {
        return kinds.local(packet->playerid(), index);
    }
    return std::make_unique<Player>(packet->playerid(), index);
}

} // namespace

Player& PlayerFactory::create(const Packet::PlayerPacket* playerPacket, Troop& troop, int index,
                              const PlayerKinds& kinds) {
    Player& player = troop.addPlayer(makePlayerOfKind(playerPacket, index, kinds));
    // The player joins the troop first because init makes the hero, and makeHero calls troop(),
    // which throws while m_troop is null.
    player.init(playerPacket);
    return player;
}

} // namespace kelvarra
