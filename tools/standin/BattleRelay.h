#pragma once

#include "standin/BadLink.h"
#include "standin/BattleReport.h"
#include "standin/ListenAddress.h"

#include <chrono>
#include <functional>
#include <memory>

namespace kelvarra::standin {

/// The battle server: any number of `RelayedBattle`s behind one UDP port, on a thread of its own.
/// Its operations may be called from any thread.
class BattleRelay {
public:
    struct Settings {
        ListenAddress address;
        /// One logic frame lasts 273/4096 s. Tests make it shorter.
        std::chrono::microseconds frameInterval{66'650};
        /// A player who is silent for this long is no longer waited for at the end.
        std::chrono::milliseconds patience = std::chrono::minutes(1);
        /// Applied in both directions.
        LinkFaults faults;
        /// Called once for each battle, on the relay's thread.
        std::function<void(const BattleReport&)> onBattleOver;
    };

    /// Throws when the address cannot be bound.
    explicit BattleRelay(Settings settings);
    ~BattleRelay();

    /// Opens a battle and returns the record that leads its players here.
    Packet::GameMatchedPacket host(const Packet::GameInitPacket& setup);

    /// From now on nothing passes between the relay and the socket that this player uses at present.
    void cutOff(int gameId, int playerId);

    /// While silent, the relay neither hears nor answers anybody, as when its network is down; its battles go on.
    void setSilent(bool silent);

    [[nodiscard]] int port() const;
    /// What the faults have done to the datagrams of both directions so far.
    [[nodiscard]] LinkTally linkTally() const;

private:
    class Server;
    std::unique_ptr<Server> m_server;
};

} // namespace kelvarra::standin
