#include "standin/BattleRelay.h"
#include "standin/Recording.h"
#include "standin/battle/ClientProcess.h"
#include "support/TempFolder.h"
#include "trace/BattleFile.h"

#include <gmock/gmock.h>
#include <google/protobuf/util/json_util.h>

#include <condition_variable>
#include <iostream>
#include <memory>
#include <mutex>

namespace kelvarra::test {
namespace {

using namespace std::chrono_literals;

const std::string kClientProgram = KELVARRA_BINARY_DIR "/kelvarra-headless-client";
const std::string kBattleFile = KELVARRA_SOURCE_DIR "/tests/battles/a-team.json";
constexpr int kPlayers = 6;

/// Cut off from the relay once it has run this frame; its silence watchdog has to find the way back, once the device
/// has a network again.
constexpr int kCutOffPlayer = 3;
constexpr int kCutOffFrame = 200;
constexpr int kNetworkLostForMs = 3000;
/// Killed once it has run this frame, and replaced by a new process that starts from the first frame.
constexpr int kKilledPlayer = 5;
constexpr int kKillFrame = 400;

/// Only a broken battle takes this long.
constexpr auto kGiveUpAfter = 4min;

/// The team battle of the battle file, with a human in each of the six places.
Packet::GameInitPacket humanTeamBattle() {
    const BattleFile file = BattleFile::read(kBattleFile);
    Packet::GameInitPacket setup;
    if (!google::protobuf::util::JsonStringToMessage(file.battle.at("init").text(), &setup).ok()) {
        throw std::runtime_error("the battle file has no set-up packet");
    }
    for (Packet::PlayerPacket& player : *setup.mutable_players()) {
        player.set_aiopen(0);
    }
    return setup;
}

/// Hands the relay's report over from its thread.
class ReportBox {
public:
    void put(const standin::BattleReport& report) {
        const std::scoped_lock lock(m_mutex);
        m_report = report;
        m_arrived.notify_all();
    }

    std::optional<standin::BattleReport> take(std::chrono::seconds patience) {
        std::unique_lock lock(m_mutex);
        m_arrived.wait_for(lock, patience, [this] { return m_report.has_value(); });
        return m_report;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::optional<standin::BattleReport> m_report;
};

/// Each player's commands in the order of the frames that carry them, split where a new process numbers from 1 again.
std::map<int, std::vector<std::vector<std::string>>> commandsIn(const Packet::GameInitPacket& recording) {
    std::map<int, std::vector<std::vector<std::string>>> commands;
    for (const Packet::SingleFramePacket& frame : recording.frames()) {
        for (const Packet::GameOpToClient& op : frame.ops()) {
            auto& runs = commands[op.playerid()];
            if (runs.empty() || op.packetid() == 1) {
                runs.emplace_back();
            }
            runs.back().push_back(op.SerializeAsString());
        }
    }
    return commands;
}

/// What a process made that the frames carry: exactly its first commands, each once and in their order.
void expectCarriedOnce(const std::vector<std::string>& carried, const ClientProcess& maker, int playerId) {
    ASSERT_LE(carried.size(), maker.commands.size()) << "player " << playerId;
    EXPECT_TRUE(std::equal(carried.begin(), carried.end(), maker.commands.begin())) << "player " << playerId;
}

/// Which kinds of input the carried commands held.
struct InputKinds {
    int all = 0;
    int moves = 0;
    int cards = 0;
    int handChanges = 0;

    void count(const std::string& serialized) {
        Packet::GameOpToClient op;
        op.ParseFromString(serialized);
        ++all;
        moves += op.x() != 0 || op.y() != 0 ? 1 : 0;
        cards += op.cardid() != 0 ? 1 : 0;
        handChanges += op.changecard() != 0 ? 1 : 0;
    }
};

class RelayedTeamBattle : public testing::Test {
protected:
    std::unique_ptr<ClientProcess> startClient(int playerId) {
        const int networkLostFor = playerId == kCutOffPlayer ? kNetworkLostForMs : 0;
        return std::make_unique<ClientProcess>(std::vector<std::string>{
            kClientProgram, kBattleFile, "--relay", "127.0.0.1:" + std::to_string(relay.port()), "--game",
            std::to_string(game.gameid()), "--player", std::to_string(playerId), "--network-lost-for",
            std::to_string(networkLostFor)});
    }

    std::vector<ClientProcess*> all() const {
        std::vector<ClientProcess*> clients;
        for (const auto& client : processes) {
            clients.push_back(client.get());
        }
        return clients;
    }

    /// Runs the battle with its two mishaps until every client has ended.
    void fight() {
        for (int playerId = 1; playerId <= kPlayers; ++playerId) {
            current[playerId] = processes.emplace_back(startClient(playerId)).get();
        }
        const auto giveUp = std::chrono::steady_clock::now() + kGiveUpAfter;
        bool cutOff = false;
        while (!std::ranges::all_of(processes, &ClientProcess::finished)) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the battle does not end";
            for (const auto& [playerId, client] : current) {
                ASSERT_FALSE(client->finished() && client->exitStatus() != 0) << "player " << playerId << " failed";
            }
            readAnyOutput(all(), 100);
            if (!cutOff && current[kCutOffPlayer]->lastFrame() >= kCutOffFrame) {
                relay.cutOff(game.gameid(), kCutOffPlayer);
                cutOff = true;
            }
            if (killed == nullptr && current[kKilledPlayer]->lastFrame() >= kKillFrame) {
                killed = current[kKilledPlayer];
                killed->kill();
                current[kKilledPlayer] = processes.emplace_back(startClient(kKilledPlayer)).get();
            }
        }
    }

    ReportBox reports;
    standin::BattleRelay relay{{.frameInterval = 4ms,
                                .patience = 10min,
                                .faults = {.loss = 0.3, .repeat = 0.1, .jitter = 20ms, .seed = 11},
                                .onBattleOver = [this](const standin::BattleReport& report) { reports.put(report); }}};
    Packet::GameMatchedPacket game = relay.host(humanTeamBattle());
    std::vector<std::unique_ptr<ClientProcess>> processes;
    std::map<int, ClientProcess*> current;
    ClientProcess* killed = nullptr;
};

TEST_F(RelayedTeamBattle, SixClientsOnABadLinkRunTheSameFramesToTheEndAndTheRecordingReplaysThem) {
    const auto started = std::chrono::steady_clock::now();
    fight();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(killed, nullptr) << "the battle ended before a client could be killed";

    // Every client that was not killed closed the battle, and all saw it end in the same frame.
    std::optional<int> endFrame;
    for (const auto& [playerId, client] : current) {
        ASSERT_EQ(client->exitStatus(), 0) << "player " << playerId;
        ASSERT_TRUE(client->end) << "player " << playerId;
        EXPECT_EQ(client->end->step, 3) << "player " << playerId;
        EXPECT_EQ(client->end->frame, endFrame.value_or(client->end->frame)) << "player " << playerId;
        endFrame = client->end->frame;
    }

    // The same state after every frame in every process, the replacement's first frames included.
    std::map<int, std::string> states;
    for (const ClientProcess* client : all()) {
        const auto parting = std::ranges::find_if(client->digests, [&](const auto& entry) {
            return states.try_emplace(entry.first, entry.second).first->second != entry.second;
        });
        if (parting != client->digests.end()) {
            ADD_FAILURE() << "a client parts at frame " << parting->first;
        }
    }
    for (const auto& [playerId, client] : current) {
        EXPECT_EQ(std::ranges::count_if(client->digests, [&](const auto& entry) { return entry.first <= *endFrame; }),
                  *endFrame + 1)
            << "player " << playerId << " skipped frames";
    }
    EXPECT_GE(killed->lastFrame(), kKillFrame);
    ASSERT_FALSE(current[kCutOffPlayer]->silences.empty()) << "the client that was cut off never reconnected";
    EXPECT_GT(std::ranges::max(current[kCutOffPlayer]->silences), 5000 + kNetworkLostForMs);

    // The relay heard the same result from all six.
    const std::optional<standin::BattleReport> report = reports.take(60s);
    ASSERT_TRUE(report) << "the relay did not see the battle end";
    EXPECT_EQ(report->results.size(), kPlayers);
    EXPECT_TRUE(report->resultsAgree);

    // Each command that a process made is carried once, in its order; those of the killed process come first.
    const auto carried = commandsIn(report->recording);
    InputKinds kinds;
    for (const auto& [playerId, client] : current) {
        const auto& runs = carried.at(playerId);
        ASSERT_EQ(runs.size(), playerId == kKilledPlayer ? 2U : 1U) << "player " << playerId;
        if (playerId == kKilledPlayer) {
            expectCarriedOnce(runs.front(), *killed, playerId);
        }
        expectCarriedOnce(runs.back(), *client, playerId);
        for (const auto& run : runs) {
            std::ranges::for_each(run, [&](const std::string& op) { kinds.count(op); });
        }
    }
    EXPECT_GT(kinds.moves, 0);
    EXPECT_GT(kinds.cards, 0);
    EXPECT_GT(kinds.handChanges, 0);

    // The recording, replayed, passes through the same states to the same end.
    const TempFolder folder;
    ClientProcess replay({kClientProgram, kBattleFile, "--replay", standin::writeRecording(*report, folder.path())});
    const auto giveUp = std::chrono::steady_clock::now() + kGiveUpAfter;
    while (!replay.finished()) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the replay does not end";
        readAnyOutput({&replay}, 1000);
    }
    ASSERT_EQ(replay.exitStatus(), 0);
    ASSERT_TRUE(replay.end);
    EXPECT_EQ(replay.end->frame, *endFrame);
    for (int frame = 0; frame <= *endFrame; ++frame) {
        ASSERT_EQ(replay.digests[frame], states[frame]) << "the replay parts at frame " << frame;
    }

    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const standin::LinkTally link = relay.linkTally();
    std::cout << "The battle ended in frame " << *endFrame << " after " << seconds
              << " s. Commands carried: " << kinds.all << " (" << kinds.moves << " moves, " << kinds.cards << " cards, "
              << kinds.handChanges << " hand changes). Datagrams: " << link.datagrams << ", lost " << link.lost
              << ", repeated " << link.repeated << ". Silences before a new socket (ms):";
    for (const ClientProcess* client : all()) {
        for (const int silence : client->silences) {
            std::cout << ' ' << silence;
        }
    }
    std::cout << std::endl;
}

} // namespace
} // namespace kelvarra::test
