#pragma once

#include "battle/ports/BattleConnection.h"
#include "battle/tables/TableItem.h"
#include "net/NetPacket.pb.h"

#include <optional>
#include <vector>

namespace kelvarra {

/// Plays the commands of a battle file as frames 1, 2, 3 and so on, and keeps the first result. It sends nothing.
class RecordedConnection : public BattleConnection {
public:
    struct Result {
        std::vector<PlayerScorePacket> rows;
        int score;
    };

    explicit RecordedConnection(const TableItem& battle);

    const std::optional<Result>& result() const { return m_result; }

    std::shared_ptr<const Packet::GameInitPacket> initPacket() const override { return m_initPacket; }
    const std::vector<Packet::GameOpToServer>& CachedLocalRenderCommand() const override { return m_noCommands; }
    void AddCommand() override {}
    void SendCommand() override {}
    std::shared_ptr<const Packet::SingleFramePacket> PopFirstPacket() override;
    std::size_t queuedFrameCount() const override { return 0; }
    void OnUDPUpdate() override {}
    void GameToEnd(const std::vector<PlayerScorePacket>& scores, int score) override;
    void EndGame() override {}

private:
    /// Every frame from `first` to `last` carries `op`.
    struct HeldCommand {
        int first;
        int last;
        Packet::GameOpToClient op;
    };

    std::shared_ptr<const Packet::GameInitPacket> m_initPacket;
    std::vector<HeldCommand> m_commands;
    std::vector<Packet::GameOpToServer> m_noCommands;
    int m_lastFrame = 0;
    std::optional<Result> m_result;
};

} // namespace kelvarra
