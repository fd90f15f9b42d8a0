/*
 * Runs the packed client with its own scripts in an offscreen window and plays through it as a
 * user would: main screen, battles, command-line launches, online search, dialogs and replays.
 * Input is pushed as pointer events, and the tests read the result from labels, mediators and the
 * battle packet held by UDPManager. Local work is awaited by counting stepped frames, network work
 * by real time. Small servers on loopback play the hall and the battle relay. After each test the
 * log must hold no unread errors, and since launch options, configuration and managers are static,
 * the tests set them before the start and undo what would carry over.
 */
#include "app/AppFixture.h"
#include "app/HeartBeat.h"
#include "app/LaunchOptions.h"
#include "app/ScriptConnectionHost.h"
#include "app/StartScene.h"
#include "app/services/GameConfig.h"
#include "app/services/SimpleLoader.h"
#include "battle/GameData.h"
#include "battle/tables/CardBase.h"
#include "battle/tables/CardManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Preferences.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/notify/Facade.h"
#include "engine/render/Rendering.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "map/tutorial/NavHelpUtils.h"
#include "net/NetPacket.pb.h"
#include "net/UDPManager.h"
#include "net/socket/NetworkThreads.h"
#include "net/socket/TcpFraming.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/Window.h"
#include "scene/requests/AlertRequest.h"
#include "scene/requests/DialogUtils.h"
#include "standin/BattleRelay.h"
#include "standin/Hall.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace kelvarra::test {
namespace {

using engine::Object;

/// A hall on loopback that takes each connection and, when it answers at all, opens the room asked for. The test
/// can then reset the connection, as a hall that goes down does.
class BrittleHall {
public:
    explicit BrittleHall(bool answers) : m_answers(answers) {
        // The first accept must be queued before the thread starts, because run() returns at once
        // when there is no work.
        acceptNext();
        m_thread = std::thread([this] { m_io.run(); });
    }
    ~BrittleHall() {
        // Stopping comes first: an accept is always pending, so run() would not return by itself
        // and join would wait forever.
        m_io.stop();
        m_thread.join();
    }

    [[nodiscard]] int port() const { return m_acceptor.local_endpoint().port(); }
    [[nodiscard]] int connections() const { return m_connections; }

    void resetConnection() {
        // The socket belongs to the hall's thread, so the reset is handed over to it and not done
        // on the test's thread.
        asio::post(m_io, [this] {
            // With a linger time of zero, close drops the connection with a TCP reset instead of
            // an orderly shutdown.
            m_client.set_option(asio::socket_base::linger(true, 0));
            m_client.close();
        });
    }

private:
    void acceptNext() {
        m_acceptor.async_accept([this](asio::error_code error, asio::ip::tcp::socket client) {
            if (!error) {
                // Holds one client at a time. Moving a new socket in closes the one before, which
                // is what happens when the client connects again.
                m_client = std::move(client);
                // Counted as soon as the connection is accepted, so a hall that never answers
                // still shows how often it was tried.
                ++m_connections;
                readRoom();
            }
            // Waits for the next client whatever the outcome, which also keeps run() supplied with
            // work.
            acceptNext();
        });
    }

    void readRoom() {
        asio::async_read(m_client, asio::buffer(m_header), [this](asio::error_code error, std::size_t) {
            if (error) {
                return;
            }
            std::int32_t length = 0;
            std::memcpy(&length, m_header.data(), sizeof length);
            // The length in the header counts its own 4 bytes, so a frame of length 20 has a body
            // of 16.
            m_body.resize(static_cast<std::size_t>(length) - m_header.size());
            asio::async_read(m_client, asio::buffer(m_body), [this](asio::error_code bodyError, std::size_t) {
                // A silent hall still reads the request in full and keeps the connection open. The
                // client sees neither an error nor an answer and has to give up by itself.
                if (!bodyError && m_answers) {
                    answerRoom();
                }
            });
        });
    }

    void answerRoom() {
        Packet::RoomPacket room;
        room.set_command(Packet::CREATE);
        room.set_roomid(1);
        room.set_ownerid(1);
        Packet::NetPacket packet;
        packet.set_opcode(Packet::ROOM);
        packet.set_opdata(room.SerializeAsString());
        // Kept in a member because async_write does not copy the data: it must live until the
        // write has finished, long after this function returns.
        m_answer = makeTcpFrame(packet.SerializeAsString());
        asio::async_write(m_client, asio::buffer(m_answer), [](asio::error_code, std::size_t) {});
    }

    bool m_answers;
    asio::io_context m_io;
    // Port 0 lets the system pick a free one, which port() then reports. The context is declared
    // above the acceptor and the socket because both are built on it and must be destroyed before
    // it.
    asio::ip::tcp::acceptor m_acceptor{m_io, {asio::ip::make_address("127.0.0.1"), 0}};
    asio::ip::tcp::socket m_client{m_io};
    std::array<char, 4> m_header{};
    std::string m_body;
    std::string m_answer;
    // Atomic because the hall's thread raises it while the test's thread polls it.
    std::atomic<int> m_connections = 0;
    std::thread m_thread;
};

/// The client as it starts: the packed content beside the application, an offscreen window, input that the test
/// feeds and a stepped clock.
class DefaultScriptsTest : public testing::Test {
protected:
    // At a sixtieth of a second per frame, this is 10 seconds on the application's clock.
    static constexpr int kMostFrames = 600;

    DefaultScriptsTest() {
        // Has to be set before the window is made, since SDL picks its video driver when it starts
        // up.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        m_window = std::make_unique<platform::Window>(platform::WindowOptions{.size = {1280, 720}, .frameRate = 0});
        engine::installRendering(m_engine);
        m_window->provideTo(m_engine);
        m_engine.provide<engine::InputDevice>(m_input);
        m_engine.provide<engine::FontDevice>(std::make_shared<platform::SdlFonts>());
        m_engine.provide<engine::JavaBridge>(m_java);
        declareGameTypes();
    }
    ~DefaultScriptsTest() override { engine::Facade::clear(); }

    // Reading the log empties it, so a test that expects errors must read them itself, or this
    // check fails.
    void TearDown() override { EXPECT_THAT(m_log.errors(), testing::IsEmpty()); }

    /// Frames until `done` holds; false when it never does.
    template <class Condition>
    bool runUntil(Condition done) {
        for (int frame = 0; frame < kMostFrames && !done(); ++frame) {
            m_engine.frame(1.0F / 60);
        }
        return done();
    }

    /// Frames of real time until `done` holds, for what comes over the network; false when it never does.
    template <class Condition>
    bool runInRealTimeUntil(Condition done, std::chrono::milliseconds patience = std::chrono::seconds(10)) {
        const auto giveUp = std::chrono::steady_clock::now() + patience;
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            m_engine.frame(1.0F / 60);
            // A frame moves the application's clock by about 16.7 ms but may take little more than
            // 5 ms here, so that clock can run up to about three times as fast as real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            m_engine.frame(1.0F / 60);
        }
    }

    /// A downloaded scene stands in for the battle's own, so that its request can be seen.
    void standInForTheBattleScene() {
        const std::string battleScene = "scenes/BattleScene.scene";
        engine::files::write(m_folder / "data/" + engine::lowerCase(battleScene),
                             engine::PackageContent{battleScene, R"({"objects": [{"name": "Battlefield"}]})"}.encode());
        // The downloaded package counts once the version file lists it, under the same lower-case
        // path as the file on disk.
        engine::files::write(m_folder / "data/VersionFile.txt", engine::lowerCase(battleScene) + ",0,1\n1");
    }

    /// Starts the application, or starts it again, and waits for the battle that the command line asks for.
    std::shared_ptr<Packet::GameInitPacket> startForABattle() {
        // Tells the new battle from the previous one by comparing pointers. Holding the old packet
        // also keeps its address from being reused, which would hide the change.
        const auto before = UDPManager::Instance().gameInitPacket();
        SimpleLoader::LoadScene("StartAppScene");
        const bool started = runUntil([&] {
            return UDPManager::Instance().gameInitPacket() != before &&
                   engine::world().find("Battlefield") != nullptr && engine::world().find("LoadCanvas") != nullptr;
        });
        return started ? UDPManager::Instance().gameInitPacket() : nullptr;
    }

    /// The canvas of the main screen, once it is up.
    Object* mainScreen() {
        Object* const canvas = engine::world().find("Canvas");
        // Other scenes may have an object called Canvas as well, so the scene's name decides.
        return canvas != nullptr && canvas->sceneName() == "mainScene" ? canvas : nullptr;
    }

    /// Presses and releases the pointer on the middle of `object`.
    void tap(const Object& object, const Object& canvas) {
        const glm::vec2 middle = object.component<engine::UiRect>().placement().at({0.5F, 0.5F});
        // The rectangle is in canvas units, while the pointer works in window pixels. With a scale
        // of 2, the canvas point (100, 50) becomes the pixel (200, 100), and floor keeps it on a
        // whole pixel.
        const glm::vec2 screen =
            glm::floor(middle * canvas.component<engine::UiCanvas>().scaleFactor(glm::vec2(1280, 720)));
        m_input->push(engine::PointerEvent{engine::PointerEvent::Kind::Down, 0, screen});
        m_input->push(engine::PointerEvent{engine::PointerEvent::Kind::Up, 0, screen});
        // Press and release are both queued before this one frame, so the tap has been handled
        // when the function returns.
        m_engine.frame(1.0F / 60);
    }

    LogCapture m_log;
    // Declared before the engine, whose data path lies inside this folder.
    TempFolder m_folder;
    engine::Engine m_engine{{KELVARRA_BINARY_DIR "/kelvarra", m_folder / "data"}};
    std::unique_ptr<platform::Window> m_window;
    std::shared_ptr<engine::ScriptedInputDevice> m_input = std::make_shared<engine::ScriptedInputDevice>();
    std::shared_ptr<JavaStandIn> m_java = std::make_shared<JavaStandIn>();
};

TEST_F(DefaultScriptsTest, StartsOnTheMainScreenAndAStandardBattleIsAskedForFromIt) {
    standInForTheBattleScene();
    StartScene::Initialize();
    ASSERT_TRUE(runUntil([this] { return mainScreen() != nullptr; }));
    Object& canvas = *mainScreen();
    ASSERT_TRUE(HeartBeat::Instance);
    EXPECT_TRUE(HeartBeat::Instance->facade().exists());
    EXPECT_NE(engine::world().find("SDKManager"), nullptr);
    for (const char* button :
         {"pnlModes/btnTutorial", "pnlModes/btnStandard", "pnlModes/btnSpeed", "pnlModes/btnDefence",
          "pnlModes/btnPick", "pnlModes/btnFace", "pnlModes/btnTeam", "pnlModes/btnOnline", "btnReplay"}) {
        const Object* const found = canvas.find(button);
        ASSERT_NE(found, nullptr) << button;
        EXPECT_NE(found->getComponent<engine::UiButton>(), nullptr) << button;
    }
    // The card's template names its picture as an asset; the script gives another card's.
    EXPECT_EQ(canvas.at("pnlModes/btnStandard/Icon").component<engine::UiImage>().picture,
              "Res/Images/ui/icon_standard.png");
    EXPECT_EQ(canvas.at("pnlModes/btnTeam/Icon").component<engine::UiImage>().picture, "Res/Images/ui/icon_team.png");
    // No battle may exist before the tap. Otherwise the packet checked below could stem from
    // something else.
    EXPECT_EQ(UDPManager::Instance().gameInitPacket(), nullptr);

    tap(*canvas.find("pnlModes/btnStandard"), canvas);
    const auto packet = UDPManager::Instance().gameInitPacket();
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(UDPManager::Instance().PlayerId(), 1);
    EXPECT_FALSE(GameData::g_bRplayMode);
    EXPECT_EQ(packet->gametype(), Packet::ROOM_SINGLE);
    ASSERT_EQ(packet->players_size(), 2);
    EXPECT_EQ(packet->players(0).playerid(), 1);
    // The first player is the local one and is not played by the computer, while the second is,
    // and they must stand on different teams.
    EXPECT_EQ(packet->players(0).aiopen(), 0);
    EXPECT_EQ(packet->players(1).aiopen(), 1);
    EXPECT_NE(packet->players(0).team(), packet->players(1).team());
    EXPECT_GT(packet->players(1).cards_size(), 0);
    EXPECT_EQ(UDPManager::Instance().MapInfo()->MapId, 0);

    ASSERT_TRUE(runUntil([] { return engine::world().find("Battlefield") != nullptr; }));
    EXPECT_EQ(engine::world().activeSceneName(), "BattleScene");
    EXPECT_TRUE(runUntil([] { return engine::world().find("LoadCanvas") != nullptr; }));
    EXPECT_TRUE(engine::Facade::hasMediator("BattleLoadMediator"));
}

TEST_F(DefaultScriptsTest, EachBattleOfTheCommandLineStartsWithoutTheMainScreen) {
    struct Launch {
        const char* play;
        int players;
        Packet::RoomType room;
        // Tells apart battles that share a room type and a number of players: standard, speed and
        // pick are all single rooms for two, with 0, 2 and 4.
        int catalog;
        const char* loadScreen;
    };
    const Launch launches[] = {
        {"tutorial", 1, Packet::ROOM_SINGLE, 99, "BattleLoadMediator"},
        {"standard", 2, Packet::ROOM_SINGLE, 0, "BattleLoadMediator"},
        {"speed", 2, Packet::ROOM_SINGLE, 2, "BattleLoadMediator"},
        {"defence", 1, Packet::ROOM_SINGLE, 3, "BattleLoadMediator"},
        {"pick", 2, Packet::ROOM_SINGLE, 4, "BattleLoadMediator"},
        {"face", 1, Packet::ROOM_SINGLE, 6, "BattleLoadMediator"},
        {"team", 6, Packet::ROOM_DOUBLE, 0, "Battle3V3LoadMediator"},
    };
    standInForTheBattleScene();
    for (const Launch& launch : launches) {
        SCOPED_TRACE(launch.play);
        LaunchOptions::play = launch.play;
        // Each round starts the application again in the same engine, so this waits for a packet
        // other than the one of the round before.
        const auto packet = startForABattle();
        ASSERT_NE(packet, nullptr);
        EXPECT_EQ(mainScreen(), nullptr);
        EXPECT_EQ(packet->gametype(), launch.room);
        ASSERT_EQ(packet->players_size(), launch.players);
        // Starts at 1 because player 0 is the local one. A launch with a single player has nobody
        // left to check.
        for (int i = 1; i < launch.players; ++i) {
            EXPECT_EQ(packet->players(i).aiopen(), 1);
        }
        EXPECT_EQ(UDPManager::Instance().MapInfo()->Catalog, launch.catalog);
        EXPECT_TRUE(engine::Facade::hasMediator(launch.loadScreen));
        // The option is used up by the start. Left in place, it would lead the next start into the
        // same battle.
        EXPECT_TRUE(LaunchOptions::play.empty());
    }
}

TEST_F(DefaultScriptsTest, AScreenOfTheCommandLineThatDoesNotExistIsNamedOnTheMainScreen) {
    LaunchOptions::scene = "NoSuchScene";
    StartScene::Initialize();
    ASSERT_TRUE(runUntil([this] { return mainScreen() != nullptr; }));
    EXPECT_THAT(m_java->calls, testing::Contains("toast There is no screen called \"NoSuchScene\"."));
    // Reading the expected error here also removes it, so the check after the test finds an empty
    // log.
    EXPECT_THAT(m_log.errors(), testing::ElementsAre(testing::HasSubstr("NoSuchScene")));
    EXPECT_TRUE(LaunchOptions::scene.empty());
}

TEST_F(DefaultScriptsTest, AHallThatIsResetOrSilentIsNamedAndTriedAgain) {
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "reset" : "silent");
        // Each round has a hall of its own on a new port, so its connection count starts at zero.
        BrittleHall hall(answers);
        GameConfig::TcpClient = "127.0.0.1";
        GameConfig::TcpPort = hall.port();
        LaunchOptions::play = "online";
        StartScene::Initialize();
        const auto status = [this] {
            Object* const screen = mainScreen();
            // Gives an empty text while the main screen is not up yet, which lets the waits below
            // poll from the first frame on.
            return screen != nullptr ? screen->at("pnlOnline/Panel/lblStatus").component<engine::UiText>().text : "";
        };
        ASSERT_TRUE(runInRealTimeUntil([&] { return status() == "Looking for an opponent..."; }));
        // The silent hall needs no push: the client gives up on it after waiting in vain.
        if (answers) {
            hall.resetConnection();
        }
        // A reset reaches the client as an error, or as an orderly close after which it connects again by itself.
        const std::string told[] = {answers ? "The connection to the hall was lost. Connecting again..."
                                            : "The hall does not answer. Connecting again...",
                                    "The hall closed the connection and was reached again. Looking for an opponent..."};
        // Ten seconds of the application's clock for the silent hall, and then a moment before it is tried again.
        constexpr std::chrono::seconds kPatience{60};
        EXPECT_TRUE(runInRealTimeUntil([&] { return std::ranges::count(told, status()) > 0; }, kPatience)) << status();
        // The second connection proves that the client really tried again and did not just
        // announce it.
        EXPECT_TRUE(runInRealTimeUntil([&] { return hall.connections() == 2; }, kPatience));
        // Compares the end of the text because the label may read just this or carry the notice
        // about the closed connection in front of it.
        EXPECT_TRUE(runInRealTimeUntil([&] { return status().ends_with("Looking for an opponent..."); })) << status();
        // Ends the search before the hall goes out of scope, so that the client does not go on
        // looking for it in the next round.
        tap(mainScreen()->at("pnlOnline/Panel/btnCancel"), *mainScreen());
    }
}

TEST_F(DefaultScriptsTest, ARecordingOfTheCommandLineIsReplayed) {
    Packet::GameInitPacket recording;
    for (const int id : {1, 2}) {
        Packet::PlayerPacket& player = *recording.add_players();
        player.set_playerid(id);
        player.set_team(id);
        player.set_aiopen(1);
    }
    recording.set_gametype(Packet::ROOM_SINGLE);
    recording.add_frames()->set_frame(1);
    recording.add_frames()->set_frame(2);
    LaunchOptions::replay = m_folder / "recording";
    engine::files::write(LaunchOptions::replay, recording.SerializeAsString());
    standInForTheBattleScene();
    const auto packet = startForABattle();
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->players_size(), 2);
    // The recorded players have the ids 1 and 2, so 0 means that the viewer is neither of them.
    EXPECT_EQ(UDPManager::Instance().PlayerId(), 0);
    EXPECT_TRUE(GameData::g_bRplayMode);
    // The recording holds two frames, and one of them is still waiting when the battle scene is
    // up.
    EXPECT_EQ(UDPManager::Instance().queuedFrameCount(), 1);
    EXPECT_EQ(m_engine.service<engine::Preferences>().getString("BattleLogScene"), "BattleLogScene");
    // The standard and the speed battle share map 0 of a single room; a recording names no more than that, and is
    // played on the standard battle's map, whatever order the script's tables happen to keep.
    const auto map = UDPManager::Instance().MapInfo();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->MapSkin, 1);
    EXPECT_EQ(map->Catalog, 0);
}

TEST_F(DefaultScriptsTest, TheDialogsThatNativeCodeOpensAnswerAndABattleReportIsTallied) {
    StartScene::Initialize();
    ASSERT_TRUE(runUntil([this] { return mainScreen() != nullptr; }));
    std::vector<std::string> answers;
    AlertRequest::Instance().show(
        AlertRequest::ButtonType::OkAndCancel, [&] { answers.push_back("ok"); }, [&] { answers.push_back("cancel"); },
        "Leave the battle?", "", "");
    // The request only starts loading the dialog's scene, so its canvas has to be awaited before
    // it can be looked at or tapped.
    ASSERT_TRUE(runUntil([] { return engine::world().find("AlertCanvas") != nullptr; }));
    Object& alert = *engine::world().find("AlertCanvas");
    EXPECT_EQ(alert.at("Panel/lblText").component<engine::UiText>().text, "Leave the battle?");
    EXPECT_TRUE(engine::Facade::hasMediator("AlertMediator"));
    tap(alert.at("Panel/btnOk"), alert);
    runUntil([] { return engine::world().find("AlertCanvas") == nullptr; });
    EXPECT_THAT(answers, testing::ElementsAre("ok"));
    EXPECT_FALSE(engine::Facade::hasMediator("AlertMediator"));

    // The tutorial's guide speaks line after line, running each line's action on the way.
    using Line = NavHelpUtils::NavHelpBuilder;
    // The last line is built first, because the one before it needs it as its successor.
    const auto second = Line::make();
    second->SetText("Drag a card onto the field.").SetCallback([&] { answers.push_back("second"); });
    const auto first = Line::make();
    first->SetNPC("guide", "Ada", "Welcome to the field.", Line::NPCDirection::Left)
        .SetCallback([&] { answers.push_back("first"); })
        .SetNextBuilder(second);
    first->Show();
    ASSERT_TRUE(runUntil([] { return engine::world().find("NavHelpCanvas") != nullptr; }));
    Object& guide = *engine::world().find("NavHelpCanvas");
    EXPECT_EQ(guide.at("Panel/Title").component<engine::UiText>().text, "Ada");
    EXPECT_EQ(guide.at("Panel/lblText").component<engine::UiText>().text, "Welcome to the field.");
    // A tap runs the current line's action and then moves on to the next. After the second line
    // there is none, so the guide is hidden, though its object still exists.
    tap(guide.at("Panel/btnNext"), guide);
    EXPECT_EQ(guide.at("Panel/lblText").component<engine::UiText>().text, "Drag a card onto the field.");
    tap(guide.at("Panel/btnNext"), guide);
    EXPECT_FALSE(guide.active());
    EXPECT_THAT(answers, testing::ElementsAre("ok", "first", "second"));

    // The battle's card help lists the local player's deck.
    auto battle = std::make_shared<Packet::GameInitPacket>();
    Packet::PlayerPacket& local = *battle->add_players();
    local.set_playerid(1);
    // Card 601 is in the deck twice but listed once. That leaves two names with one line break
    // between them, which the count below checks.
    for (const int card : {601, 603, 601}) {
        local.add_cards()->set_cardid(card);
    }
    UDPManager::Instance().Init(1, battle, std::make_shared<MapInfo>());
    DialogUtils::ShowModal(mainScreen(), "prefabs/Canvas/AdventrueCardHelpCanvas",
                           "HotFix_View.AdventureCardHelpMediator", {});
    // A dialog opened by ShowModal is added to the canvas as its last child.
    Object& help = *mainScreen()->children().back();
    // Refers to the label's own text and not to a copy, so it is read before the dialog is closed.
    const std::string& cards = help.at("Panel/lblCards").component<engine::UiText>().text;
    for (const int card : {601, 603}) {
        EXPECT_THAT(cards, testing::HasSubstr(CardManager::Instance().getCardById(card)->m_sCardName));
    }
    EXPECT_EQ(std::ranges::count(cards, '\n'), 1);
    EXPECT_TRUE(engine::Facade::hasMediator("AdventureCardHelpMediator"));
    tap(help.at("Panel/btnClose"), *mainScreen());
    EXPECT_FALSE(engine::Facade::hasMediator("AdventureCardHelpMediator"));

    // The tally counts each result that the player was shown; the report meant for a server only goes to the log.
    ScriptConnectionHost().saveOutcome({.opponentId = 2, .win = 1, .ownRace = 1, .opponentRace = 2, .offline = 1});
    for (const char* const result : {"BattleWinScene", "BattleLoseScene", "BattleWinScene"}) {
        SimpleLoader::LoadScene(result);
        // The frames let the result scene come up, and so be counted, before the next one replaces
        // it.
        runFrames(2);
    }
    SimpleLoader::LoadScene("mainScene");
    runFrames(2);
    ASSERT_NE(mainScreen(), nullptr);
    EXPECT_THAT(mainScreen()->at("lblTally").component<engine::UiText>().text, testing::StartsWith("Won 2 · Lost 1"));
}

TEST_F(DefaultScriptsTest, AnOnlineBattleIsEnteredOnceTheBattleServerHasSentTheBattle) {
    // The battle scene makes its map from the battle's room type as it opens, so it must wait for the battle.
    standin::BattleRelay relay({.address = {.host = "127.0.0.1"}});
    const standin::Hall hall({.address = {.host = "127.0.0.1"}}, std::bind_front(&standin::BattleRelay::host, &relay));
    GameConfig::TcpClient = "127.0.0.1";
    GameConfig::TcpPort = hall.port();
    // With the relay silent from the start, the match is made by the hall but the battle data does
    // not arrive. That opens the gap in which the battle scene must not load.
    relay.setSilent(true);
    standInForTheBattleScene();
    LaunchOptions::play = "online";
    StartScene::Initialize();
    ASSERT_TRUE(runInRealTimeUntil([] { return UDPManager::g_gameMatchedPacket != nullptr; }));
    // The condition is never true, so this simply runs for a full second and gives a premature
    // scene change time to show itself.
    runInRealTimeUntil([] { return false; }, std::chrono::seconds(1));
    EXPECT_EQ(engine::world().find("Battlefield"), nullptr);
    ASSERT_NE(mainScreen(), nullptr);
    EXPECT_EQ(mainScreen()->at("pnlOnline/Panel/lblStatus").component<engine::UiText>().text, "Entering the battle...");

    // From here on the relay sends the battle, and the client enters without any further input.
    relay.setSilent(false);
    ASSERT_TRUE(runInRealTimeUntil([] { return engine::world().find("Battlefield") != nullptr; }));
    ASSERT_NE(UDPManager::Instance().gameInitPacket(), nullptr);
    EXPECT_EQ(GameData::g_GameType, Packet::ROOM_SINGLE);
    // The mediator that handled the way into the battle must be gone once the scene has changed.
    EXPECT_FALSE(engine::Facade::hasMediator("HotFix_Common.OnlineEntry"));
    EXPECT_TRUE(runUntil([] { return engine::Facade::hasMediator("Battle1V1LoadMediator"); }));
    // The connection and the network threads are ended while the relay and the hall still exist.
    UDPManager::Instance().CloseUdpConnection();
    NetworkThreads::stopAll();
    // This static is what the wait above looks for, so a value left behind would end such a wait
    // at once in a later test.
    UDPManager::g_gameMatchedPacket = nullptr;
}

} // namespace
} // namespace kelvarra::test
