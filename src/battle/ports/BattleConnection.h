#pragma once

#include "battle/players/PlacedCardData.h"
#include "net/PacketFwd.pb.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace kelvarra {

class Player;

/// One player's row of a result.
using PlayerScorePacket = Packet::GameResultPacket_PlayerScorePacket;

/// Where a battle's frames come from, and where its local commands and its result go. Everything here is used on the
/// main thread only.
class BattleConnection {
public:
    virtual ~BattleConnection() = default;

    /// The local player's id; 0 in a replay.
    int m_nPlayerId = 0;
    /// The local player, who registers here. Every battle start clears it.
    Player* m_player = nullptr;

    // The local requests that wait for the next `AddCommand`.
    std::optional<PlacedCardData> PlacedCard;
    bool ChangedCard = false;
    bool DrawCard = false;

    /// The number of the last frame packet that the driver has run.
    int HandledFrame = 0;
    /// How many local commands with a move were built, and how many the simulation has applied.
    int SendMoveCommandCount = 0;
    int RecvMoveCommandCount = 0;

    /// Null while the battle has none.
    virtual std::shared_ptr<const Packet::GameInitPacket> initPacket() const = 0;
    /// Every local command of this battle; the one with packet id k is at k - 1.
    virtual const std::vector<Packet::GameOpToServer>& CachedLocalRenderCommand() const = 0;

    /// A send tick: packs the pending input, then uploads what is not yet acknowledged.
    virtual void AddCommand() = 0;
    virtual void SendCommand() = 0;

    /// The next frame to run. Null only online, while it has not arrived.
    virtual std::shared_ptr<const Packet::SingleFramePacket> PopFirstPacket() = 0;
    virtual std::size_t queuedFrameCount() const = 0;
    /// The silence watchdog, on every due logic tick of a live battle.
    virtual void OnUDPUpdate() = 0;

    /// The map's result, which it may report more than once.
    virtual void GameToEnd(const std::vector<PlayerScorePacket>& scores, int score) = 0;
    /// A step of the closing exchange, on every due logic tick after a live battle has ended.
    virtual void EndGame() = 0;
};

} // namespace kelvarra
