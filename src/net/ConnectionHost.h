#pragma once

#include "net/socket/NetworkInterfaces.h"

#include <chrono>
#include <cstdint>

namespace kelvarra {

/// A finished battle, as the scripts' result upload takes it.
struct BattleOutcome {
    int opponentId = 0;
    int win = 0;
    int ownRace = 0;
    int opponentRace = 0;
    int offline = 0;

    bool operator==(const BattleOutcome&) const = default;
};

/// What the battle connection needs of the device and the application. This base asks the system for the clock and the
/// network; it shows and saves nothing.
class ConnectionHost {
public:
    virtual ~ConnectionHost() = default;

    /// The wall clock in milliseconds since 1970. Unlike the rest, this is also asked on the receive thread.
    virtual std::int64_t nowInMilliseconds() const {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::round<std::chrono::milliseconds>(now).count();
    }
    /// Whether the device has a carrier or local network: an interface other than loopback that is up with an address.
    virtual bool isNetworkReachable() const { return hasNetworkInterface(); }

    /// Both are repeated on every tick for as long as they apply.
    virtual void showNetworkError() {}
    virtual void hideNetworkError() {}

    /// Called once after a battle in a single or double room.
    virtual void saveOutcome(const BattleOutcome& /*outcome*/) {}
};

} // namespace kelvarra
