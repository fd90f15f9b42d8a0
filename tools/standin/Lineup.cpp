#include "standin/Lineup.h"

namespace kelvarra::standin {
namespace {

constexpr int kTeams = 2;
/// Out of the way of the ids that the hall gives to humans, which count up from 1.
constexpr int kFirstComputerId = 1'000'000;
/// Hundredths of a second between a computer player's card decisions.
constexpr int kComputerThinkTime = 100;

Packet::PlayerPacket computerPlayer(Packet::PlayerPacket model, int place) {
    model.set_playerid(kFirstComputerId + place);
    model.set_nickname("Computer " + std::to_string(place));
    model.set_aiopen(1);
    model.set_aitime(kComputerThinkTime);
    return model;
}

} // namespace

int roomSize(Packet::RoomType type) {
    const int teamSize = type == Packet::ROOM_MELEE ? 3 : type == Packet::ROOM_DOUBLE ? 2 : 1;
    return kTeams * teamSize;
}

void addLineup(Packet::GameInitPacket& setup, std::span<const Packet::PlayerPacket> humans) {
    for (int place = 0; place < roomSize(setup.gametype()); ++place) {
        const auto index = static_cast<std::size_t>(place);
        const Packet::PlayerPacket& human = humans[index % humans.size()];
        Packet::PlayerPacket& player = *setup.add_players() =
            index < humans.size() ? human : computerPlayer(human, place);
        player.set_team(1 + place % kTeams);
        player.set_base(player.team());
    }
}

} // namespace kelvarra::standin
