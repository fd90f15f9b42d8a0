#pragma once

// The hall's exchange. Every message is a `NetPacket` in a TCP frame; other messages are ignored.
//
//     client  ROOM          RoomPacket {CREATE, roomType, players: [own profile: name, race, cards ...]}
//     hall    ROOM          RoomPacket {CREATE, roomId, roomType, ownerId, players: [the profile]}
//                           There are no accounts: `ownerId` is the client's player id from here on.
//     client  HALL          HallPacket {START_MATCH, roomId}
//     hall    ROOM          RoomPacket {MATCHING, ...}
//     hall    GAME_MATCHED  GameMatchedPacket {gameId, ip, port, players}, once enough clients wait for that room type
//
// While waiting, HallPacket {CANCEL_MATCH} is answered by RoomPacket {MATCH_CANCELLED}; closing cancels as well.
// The battle itself goes on at the relay (see RelayedBattle.h), where GAME_ENTER is repeated until it is answered.

#include "net/NetPacket.pb.h"
#include "standin/ListenAddress.h"

#include <functional>
#include <memory>
#include <optional>

namespace kelvarra::standin {

/// The hall server, on a thread of its own: matches the first clients that ask and adds computer players.
class Hall {
public:
    struct Settings {
        ListenAddress address;
        int humansPerBattle = 1; ///< A room with fewer places starts when it is full.
        int map = 1;
        std::string arsenalTowers;        ///< One byte for each: a tower's number in the map's layout.
        std::optional<std::int64_t> seed; ///< Of every battle; without it each gets a fresh one.
    };

    /// Opens a battle on a battle server. Called on the hall's thread.
    using HostBattle = std::function<Packet::GameMatchedPacket(const Packet::GameInitPacket& setup)>;

    /// Throws when the address cannot be bound.
    Hall(Settings settings, HostBattle hostBattle);
    ~Hall();

    [[nodiscard]] int port() const;

private:
    class Server;
    std::unique_ptr<Server> m_server;
};

} // namespace kelvarra::standin
