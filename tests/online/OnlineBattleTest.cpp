#include "net/NetPacket.pb.h"
#include "online/Program.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <regex>

namespace kelvarra::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kGame = KELVARRA_BINARY_DIR "/kelvarra";
const std::string kStandIn = KELVARRA_BINARY_DIR "/kelvarra-standin";

// Where things are in a window of 640 x 360, from the top left: small, since a client takes more memory the larger
// it draws. The battle camera keeps the hero near the middle, and the ring in which a card may be played reaches far
// around it.
constexpr const char* kSize = "640x360";
constexpr int kHintButton[] = {320, 246};
constexpr int kStick[] = {72, 300};
/// The stick pushed this far to the east, where the enemy of the first player to look for a match has its base.
constexpr int kStickPush = 35;
constexpr int kLastCard[] = {610, 320};
constexpr int kNearTheHero[] = {380, 165};

/// Longer than the load takes on a busy machine.
constexpr auto kLoadPatience = 3min;
/// Only a broken battle takes this long: one side pushes on, the other stands still.
constexpr auto kBattlePatience = 8min;
/// The client waits this long before it calls the battle server silent; the test allows the rest for a slow frame.
constexpr auto kToleratedSilence = 5s;
constexpr auto kSilencePatience = 30s;

/// Pointer events for a client's feed, each at its time, so that every event has a rendered frame of its own.
class PointerScript {
public:
    explicit PointerScript(Program& client) : m_client(client) {}

    /// Events this far apart fall in different frames even when a busy machine draws only a few a second.
    static constexpr auto kStep = 150ms;

    void tap(const int (&at)[2]) {
        add(0ms, "down", at[0], at[1]);
        add(kStep, "up", at[0], at[1]);
    }

    /// Presses at `from`, moves to `to` in steps, holds it there for `hold` and lets go.
    void drag(const int (&from)[2], const int (&to)[2], std::chrono::milliseconds hold = kStep) {
        constexpr int kSteps = 4;
        add(0ms, "down", from[0], from[1]);
        for (int step = 1; step <= kSteps; ++step) {
            add(kStep, "move", from[0] + (to[0] - from[0]) * step / kSteps,
                from[1] + (to[1] - from[1]) * step / kSteps);
        }
        add(hold, "up", to[0], to[1]);
    }

    void pause(std::chrono::milliseconds length) { m_cursor += length; }

    /// Sends what is due.
    void play() {
        const auto now = Clock::now();
        while (!m_events.empty() && m_events.front().first <= now) {
            m_client.say(m_events.front().second);
            m_events.pop_front();
        }
    }

    [[nodiscard]] bool done() const { return m_events.empty(); }

private:
    void add(std::chrono::milliseconds after, const char* kind, int x, int y) {
        m_cursor = std::max(m_cursor, Clock::now()) + after;
        m_events.emplace_back(m_cursor, std::string(kind) + ' ' + std::to_string(x) + ' ' + std::to_string(y));
    }

    Program& m_client;
    Clock::time_point m_cursor{};
    std::deque<std::pair<Clock::time_point, std::string>> m_events;
};

/// The stand-in servers and two clients of the game, each drawing offscreen and taking its pointer input from the
/// test. The first to look for a match leads the attack; the other only closes the battle's hint.
class OnlineBattle : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        standIn = std::make_unique<Program>(std::vector<std::string>{kStandIn, "--host", "127.0.0.1", "--hall-port",
                                                                     "0", "--relay-port", "0", "--update-port", "0",
                                                                     "--players", "2", "--recordings", folder.path()});
        ASSERT_TRUE(waitFor(*standIn, "start clients with", 30s)) << standIn->tail();
        std::smatch found;
        const std::string announcement = *standIn->lineWith("start clients with");
        ASSERT_TRUE(std::regex_search(announcement, found, std::regex("--hall (\\S+) --update-server (\\S+)")));
        hall = found[1];
        updateServer = found[2];
    }

    std::unique_ptr<Program> startClient(const std::string& name) {
        return std::make_unique<Program>(std::vector<std::string>{kGame, "--size", kSize, "--data-dir", folder / name,
                                                                  "--hall", hall, "--update-server", updateServer,
                                                                  "--play", "online", "--pointer-input", "/dev/stdin"});
    }

    std::vector<Program*> all() const {
        std::vector<Program*> programs;
        for (Program* program : {standIn.get(), attacker.get(), defender.get()}) {
            if (program != nullptr) {
                programs.push_back(program);
            }
        }
        return programs;
    }

    /// Reads output and plays the pointer scripts until `done` holds or `patience` runs out.
    bool runUntil(const std::function<bool()>& done, Clock::duration patience) {
        const auto giveUp = Clock::now() + patience;
        while (!done()) {
            if (Clock::now() > giveUp || std::ranges::any_of(all(), &Program::finished)) {
                return false;
            }
            Program::waitForOutput(all(), 20ms);
            for (PointerScript* script : {attackerInput.get(), defenderInput.get()}) {
                if (script != nullptr) {
                    script->play();
                }
            }
            if (attacking && attackerInput->done()) {
                attack();
            }
        }
        return true;
    }

    /// Goes on for `length`; false when a program has ended meanwhile.
    bool playFor(Clock::duration length) {
        runUntil([] { return false; }, length);
        return !std::ranges::any_of(all(), &Program::finished);
    }

    bool waitFor(Program& program, const std::string& text, Clock::duration patience) {
        return runUntil([&] { return program.lineWith(text).has_value(); }, patience);
    }

    bool bothSaid(const std::string& text) const { return attacker->lineWith(text) && defender->lineWith(text); }

    /// The hint of the first battle closed, one push of the stick towards the enemy, then the last card of the hand
    /// played beside the hero.
    void attack() {
        attackerInput->tap(kHintButton);
        attackerInput->pause(200ms);
        attackerInput->drag(kStick, {kStick[0] + kStickPush, kStick[1]}, 2500ms);
        attackerInput->pause(200ms);
        attackerInput->drag(kLastCard, kNearTheHero);
        attackerInput->pause(300ms);
    }

    std::string everything() const {
        return standIn->tail() + (attacker ? attacker->tail() : "") + (defender ? defender->tail() : "");
    }

    TempFolder folder;
    std::unique_ptr<Program> standIn;
    std::string hall;
    std::string updateServer;
    std::unique_ptr<Program> attacker;
    std::unique_ptr<Program> defender;
    std::unique_ptr<PointerScript> attackerInput;
    std::unique_ptr<PointerScript> defenderInput;
    bool attacking = false;
};

/// The commands that the relay carried for `playerId` in the recording that it wrote: moves and cards played.
std::pair<int, int> carriedCommands(const std::string& recordingPath, int playerId) {
    std::ifstream file(recordingPath, std::ios::binary);
    Packet::GameInitPacket recording;
    if (!recording.ParseFromIstream(&file)) {
        return {-1, -1};
    }
    int moves = 0;
    int cards = 0;
    for (const Packet::SingleFramePacket& frame : recording.frames()) {
        for (const Packet::GameOpToClient& op : frame.ops()) {
            if (op.playerid() == playerId) {
                moves += op.x() != 0 || op.y() != 0 ? 1 : 0;
                cards += op.cardid() != 0 ? 1 : 0;
            }
        }
    }
    return {moves, cards};
}

/// The outcome that a client reported to the script layer: "won" or "lost", and the opponent's player id.
std::pair<std::string, int> outcomeOf(const Program& client) {
    std::smatch found;
    const std::string line = client.lineWith("battle over:").value_or("");
    if (!std::regex_search(line, found, std::regex("battle over: (won|lost) against (\\d+) \\(.*online\\)"))) {
        return {"", 0};
    }
    return {found[1], std::stoi(found[2])};
}

TEST_F(OnlineBattle, TwoClientsFightThroughTheRelayAgreeOnTheEndAndShowTheNetworkErrorWhileItIsSilent) {
    const auto started = Clock::now();
    // The first in the queue takes the west base.
    attacker = startClient("attacker");
    ASSERT_TRUE(waitFor(*attacker, "Looking for an opponent", kLoadPatience)) << everything();
    defender = startClient("defender");
    attackerInput = std::make_unique<PointerScript>(*attacker);
    defenderInput = std::make_unique<PointerScript>(*defender);
    ASSERT_TRUE(runUntil([&] { return bothSaid("the battle begins"); }, kLoadPatience)) << everything();
    EXPECT_FALSE(attacker->lineWith("the battle server does not answer")) << everything();
    // The load screen may still take the first pointer events of the battle.
    ASSERT_TRUE(playFor(1s)) << everything();
    defenderInput->tap(kHintButton);
    attacking = true;
    ASSERT_TRUE(playFor(15s)) << everything();

    // The relay falls silent; both clients show the network-error screen, and take it away once it is back. The
    // attacker holds still meanwhile, since the screen takes the pointer.
    attacking = false;
    ASSERT_TRUE(runUntil([&] { return attackerInput->done(); }, 10s)) << everything();
    standIn->signal(SIGUSR1);
    const auto silent = Clock::now();
    ASSERT_TRUE(runUntil([&] { return bothSaid("the battle server does not answer"); }, kSilencePatience))
        << everything();
    // The clients' silence began with the last frame that reached them, a moment before the signal did, so the
    // screen may come a little short of the tolerated silence as this clock counts it; never at once.
    const auto noticed = Clock::now() - silent;
    EXPECT_GE(noticed, kToleratedSilence - 1s);
    EXPECT_FALSE(attacker->lineWith("the battle server answers again"));
    ASSERT_TRUE(playFor(3s)) << everything();
    EXPECT_FALSE(attacker->lineWith("the battle server answers again")) << "the screen went while it was silent";
    EXPECT_FALSE(defender->lineWith("the battle server answers again")) << "the screen went while it was silent";
    standIn->signal(SIGUSR2);
    const auto back = Clock::now();
    ASSERT_TRUE(runUntil([&] { return bothSaid("the battle server answers again"); }, kSilencePatience))
        << everything();
    const auto recovered = Clock::now() - back;

    // The attack goes on to the end, and both clients see the same end.
    attacking = true;
    ASSERT_TRUE(runUntil([&] { return bothSaid("battle over:"); }, kBattlePatience)) << everything();
    attacking = false;
    ASSERT_TRUE(runUntil([&] { return standIn->lineWith("battle 1:").has_value(); }, 60s)) << everything();
    EXPECT_THAT(*standIn->lineWith("battle 1:"), testing::HasSubstr("results agree (2 reported)")) << everything();

    // One won and the other lost, each against the other. The attack usually wins; the shrinking poison ring ends
    // the battle otherwise.
    const auto [attackerOutcome, attackersOpponent] = outcomeOf(*attacker);
    const auto [defenderOutcome, defendersOpponent] = outcomeOf(*defender);
    EXPECT_THAT(attackerOutcome, testing::AnyOf("won", "lost")) << everything();
    EXPECT_THAT(defenderOutcome, testing::AnyOf("won", "lost")) << everything();
    EXPECT_NE(attackerOutcome, defenderOutcome);
    EXPECT_NE(attackersOpponent, 0);
    EXPECT_NE(defendersOpponent, 0);
    EXPECT_NE(attackersOpponent, defendersOpponent) << "each plays against the other";
    ASSERT_TRUE(runUntil([&] { return bothSaid("the battle's result:"); }, 60s)) << everything();
    for (const auto& [client, outcome] :
         {std::pair{attacker.get(), attackerOutcome}, {defender.get(), defenderOutcome}}) {
        EXPECT_THAT(*client->lineWith("the battle's result:"),
                    testing::HasSubstr(outcome == "won" ? "Victory!" : "Defeat"));
    }

    // What the attacker's pointer did went through the relay as its commands.
    ASSERT_TRUE(runUntil([&] { return standIn->lineWith("recorded ").has_value(); }, 10s)) << everything();
    const std::string recorded = standIn->lineWith("recorded ")->substr(std::string("recorded ").size());
    const auto [moves, cards] = carriedCommands(recorded, defendersOpponent);
    EXPECT_GT(moves, 0);
    EXPECT_GT(cards, 0);

    std::cout << "The attacker " << attackerOutcome << " after " << moves << " moves and " << cards
              << " cards. The battle took " << std::chrono::duration<double>(Clock::now() - started).count()
              << " s from the start of the first client; the network-error screen came "
              << std::chrono::duration<double>(noticed).count() << " s after the relay fell silent and went "
              << std::chrono::duration<double>(recovered).count() << " s after it was back." << std::endl;
}

} // namespace
} // namespace kelvarra::test
