#include "trace/client/HeadlessClient.h"

#include "ai/PlayerAI.h"
#include "battle/GameData.h"
#include "battle/driver/BattleLogic.h"
#include "battle/driver/BattleStart.h"
#include "battle/units/UnitHero.h"
#include "engine/core/Engine.h"
#include "engine/notify/Facade.h"
#include "net/RelayedCommand.h"
#include "net/UDPManager.h"
#include "net/socket/NetworkThreads.h"
#include "trace/Field.h"
#include "trace/Trace.h"
#include "trace/client/Pilot.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace kelvarra {
namespace {

const float kFrameSeconds = GameData::g_fixFrameLen.toFloat();
/// How long the loop rests when the relay has sent nothing to run. Only the network is waited for, never the clock.
constexpr auto kNetworkPause = std::chrono::milliseconds(2);
/// Only a client that has lost its relay takes this long.
constexpr auto kGiveUpAfter = std::chrono::minutes(4);

void say(std::string line) {
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

std::string hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text += kDigits[value >> 4U];
        text += kDigits[value & 0xFU];
    }
    return text;
}

/// FNV-1a: enough to tell two states apart, and the same in every process.
std::uint64_t digestOf(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325U;
    for (const char byte : text) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3U;
    }
    return hash;
}

class Deadline {
public:
    void check(const std::string& awaited) const {
        if (std::chrono::steady_clock::now() > m_end) {
            throw std::runtime_error("gave up waiting for " + awaited);
        }
    }

private:
    std::chrono::steady_clock::time_point m_end = std::chrono::steady_clock::now() + kGiveUpAfter;
};

/// A wall clock that only the loop moves, and a network that may go away for a while once the relay falls silent.
/// The receive thread asks the clock once for each datagram, so it knows when the last one came.
class SteppedHost : public ConnectionHost {
public:
    SteppedHost(std::int64_t start, std::int64_t networkLostFor)
        : m_start(start), m_now(start), m_networkLostFor(networkLostFor) {}

    std::int64_t nowInMilliseconds() const override {
        const std::int64_t now = m_now;
        if (std::this_thread::get_id() != m_mainThread) {
            m_lastDatagram = now;
        }
        return now;
    }

    /// Asked before each new socket, and on every tick while there is no network.
    bool isNetworkReachable() const override {
        const std::int64_t now = m_now;
        if (!m_networkBack) {
            m_networkBack = now + m_networkLostFor;
        }
        if (now < *m_networkBack) {
            return false;
        }
        say("S " + std::to_string(now - m_lastDatagram));
        return true;
    }

    void step(double milliseconds) {
        m_elapsed += milliseconds;
        m_now = m_start + std::llround(m_elapsed);
    }

private:
    std::thread::id m_mainThread = std::this_thread::get_id();
    std::int64_t m_start;
    double m_elapsed = 0;
    std::atomic<std::int64_t> m_now;
    mutable std::atomic<std::int64_t> m_lastDatagram = 0;
    std::int64_t m_networkLostFor;
    /// When the network returns after the first silence.
    mutable std::optional<std::int64_t> m_networkBack;
};

/// The battle connection, reporting what passes through it.
class ReportingConnection : public UDPManager {
public:
    void AddCommand() override {
        const std::size_t before = CachedLocalRenderCommand().size();
        UDPManager::AddCommand();
        // Reported before the upload that carries it, so that even a killed client has told of all that it sent.
        for (std::size_t i = before; i < CachedLocalRenderCommand().size(); ++i) {
            say("B " + hex(relayedInput(CachedLocalRenderCommand()[i], m_nPlayerId).SerializeAsString()));
        }
    }

    /// Asked before every frame that runs, so no state goes unreported.
    std::shared_ptr<const Packet::SingleFramePacket> PopFirstPacket() override {
        reportState();
        return UDPManager::PopFirstPacket();
    }

    void GameToEnd(const std::vector<PlayerScorePacket>& scores, int score) override {
        if (m_endFrame < 0) {
            m_endFrame = GameData::g_uGameLogicFrame + 1; // The frame that ends the battle is still running.
        }
        UDPManager::GameToEnd(scores, score);
    }

    /// The first call comes in the tick after the last frame that ran. From then on the frame counter goes on
    /// counting ticks, but no frame runs.
    void EndGame() override {
        if (!std::exchange(m_closing, true)) {
            reportState();
        }
        UDPManager::EndGame();
    }

    void reportState() {
        if (GameData::g_uGameLogicFrame > m_reportedFrame) {
            m_reportedFrame = GameData::g_uGameLogicFrame;
            char digest[17];
            std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(digestOf(stateBlock())));
            say("D " + std::to_string(m_reportedFrame) + " " + digest);
        }
    }

    void reportEnd() const { say("E " + std::to_string(EndStep()) + " " + std::to_string(m_endFrame)); }

private:
    int m_reportedFrame = -1;
    int m_endFrame = -1;
    bool m_closing = false;
};

/// The owner of this device, steered by the pilot through the joystick and the card requests.
class PilotedPlayer : public Player {
public:
    PilotedPlayer(int playerId, int index) : Player(playerId, index) { m_bLocal = true; }

    void OnInit() override { GameData::connection().m_player = this; }
    glm::vec2 JoystickPosition() const override { return stick; }

    glm::vec2 stick{};
};

/// Takes the battle out of the globals again, however the client ends.
struct Teardown {
    ~Teardown() {
        NetworkThreads::stopAll();
        GameData::Clear();
        GameData::g_connection = nullptr;
        UDPManager::g_gameMatchedPacket = nullptr;
        engine::Facade::clear();
    }
};

std::int64_t systemMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// Sends `send` again and again until `arrived` holds: the relay answers a question, but the link may lose either.
template <typename Arrived, typename Send>
void askUntil(const std::string& awaited, Arrived arrived, Send send) {
    const Deadline deadline;
    while (!arrived()) {
        deadline.check(awaited);
        send();
        std::this_thread::sleep_for(kNetworkPause);
    }
}

/// One pass of the loop is one logic frame of the clock. The pilot decides once for each frame that has run, and its
/// stick is let go once a command has carried it, so that the client sends no more commands than it runs frames.
void fight(ReportingConnection& connection, BattleLogic& logic, SteppedHost& host) {
    auto& player = dynamic_cast<PilotedPlayer&>(required(connection.m_player, "the local player"));
    int decidedFrame = -1;
    bool askedForNewHand = false;
    int sentMoves = connection.SendMoveCommandCount;
    const Deadline deadline;
    while (connection.EndStep() < UDPManager::kClosed) {
        deadline.check("the end of the battle");
        const bool waiting = connection.queuedFrameCount() == 0;
        engine::frameTime().beginFrame(kFrameSeconds);
        logic.updateLogic(kFrameSeconds);
        host.step(kFrameSeconds * 1000);
        if (connection.SendMoveCommandCount != sentMoves) {
            sentMoves = connection.SendMoveCommandCount;
            player.stick = {};
        }
        if (GameData::g_uGameLogicFrame != decidedFrame && !GameData::g_bBattleEnd) {
            decidedFrame = GameData::g_uGameLogicFrame;
            const PilotInput input = decideInput(player, decidedFrame);
            player.stick = input.stick;
            if (const UnitHero* hero = player.liveHero(); input.card != nullptr && hero != nullptr) {
                player.PlaceCardCommand(input.card, hero->m_fixv3LogicPosition.x, hero->m_fixv3LogicPosition.z);
            }
            if (input.changeCards && !askedForNewHand) {
                player.ChangeCardCommand();
                askedForNewHand = true;
            }
        }
        if (waiting) {
            std::this_thread::sleep_for(kNetworkPause);
        }
    }
}

Packet::GameInitPacket readRecording(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    Packet::GameInitPacket recording;
    if (!file || !recording.ParseFromString(bytes.str())) {
        throw std::runtime_error("not a recording: " + path);
    }
    return recording;
}

} // namespace

int playOnline(const OnlineClient& client) {
    const BattleFile file = BattleFile::read(client.battleFile);
    engine::Engine engine;
    const auto host = std::make_shared<SteppedHost>(systemMilliseconds(), client.networkLostFor);
    ReportingConnection connection;
    connection.setHost(host);
    BattleLogic logic;
    const Teardown teardown;

    std::atomic<bool> started = false;
    engine::Facade::registerCommand("GAME_START", [&started](const engine::Notification&) { started = true; });
    auto record = std::make_shared<Packet::GameMatchedPacket>();
    record->set_gameid(client.gameId);
    record->set_ip(client.relayAddress);
    record->set_port(client.relayPort);
    UDPManager::g_gameMatchedPacket = record;
    connection.Init(client.playerId, nullptr, nullptr);

    Packet::GameEnterPacket enter;
    enter.set_gameid(client.gameId);
    enter.set_playerid(client.playerId);
    askUntil(
        "the battle's set-up", [&] { return connection.gameInitPacket() != nullptr; },
        [&] { connection.SendData(enter, Packet::GAME_ENTER); });

    logic.init();
    loadField(file);
    startBattleFrom(*connection.gameInitPacket(), logic,
                    {.computer = PlayerAI::make, .local = [](int playerId, int index) {
                         return std::make_unique<PilotedPlayer>(playerId, index);
                     }});

    Packet::PlayerInitPacket loaded;
    loaded.set_gameid(client.gameId);
    loaded.set_playerid(client.playerId);
    loaded.set_progress(100);
    askUntil(
        "the start", [&] { return started || connection.queuedFrameCount() > 0; },
        [&] {
            connection.SendData(loaded, Packet::GAME_INIT);
            connection.SendData(enter, Packet::GAME_PREPARED);
        });

    fight(connection, logic, *host);
    connection.reportEnd();
    return 0;
}

int replayRecording(const std::string& battleFile, const std::string& recordingFile) {
    const BattleFile file = BattleFile::read(battleFile);
    const auto recording = std::make_shared<Packet::GameInitPacket>(readRecording(recordingFile));
    engine::Engine engine;
    ReportingConnection connection;
    BattleLogic logic;
    const Teardown teardown;

    connection.Init(0, recording, nullptr);
    logic.init();
    loadField(file);
    startBattleFrom(*recording, logic, {.computer = PlayerAI::make});
    while (!GameData::g_bBattleEnd && GameData::g_uGameLogicFrame < recording->frames_size()) {
        logic.updateLogic(kFrameSeconds);
    }
    connection.reportState();
    connection.reportEnd();
    return 0;
}

} // namespace kelvarra
