/*
 * Checks from both sides what Lua scripts can reach of the C++ types. A test usually runs a piece
 * of Lua in m_domain and inspects the resulting value or object in C++, or prepares C++ state and
 * lets Lua read it. The fixture also publishes the domain through the global appdomain, which it
 * takes back when the test ends. Besides the network messages, the tests cover map descriptions,
 * versions, the scene tree, the upload of battle results and script threads.
 */
#include "app/GameTypes.h"
#include "app/ScriptConnectionHost.h"
#include "app/ScriptRegistrations.h"
#include "app/services/AppDomain.h"
#include "app/services/update/VersionConfig.h"
#include "app/services/update/VersionMgr.h"
#include "battle/tables/TableItem.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Convert.h"
#include "engine/world/Object.h"
#include "map/MapInfo.h"
#include "map/victory/VictoryManager.h"
#include "net/NetPacket.pb.h"
#include "net/socket/NetworkThreads.h"
#include "support/EngineTest.h"

namespace kelvarra::test {
namespace {

using engine::script::ScriptError;
using testing::HasSubstr;

class BindingsTest : public EngineTest {
protected:
    // The game types are declared before registerScriptHost runs, and appdomain already points to
    // the domain by then.
    BindingsTest() {
        declareGameTypes();
        appdomain = &m_domain;
        registerScriptHost(m_domain);
    }
    // Network threads are stopped while the domain still exists: the body of a destructor runs
    // before the members are destroyed. Only then is the global pointer cleared, so it does not
    // dangle into the next test.
    ~BindingsTest() override {
        NetworkThreads::stopAll();
        appdomain = nullptr;
    }

    engine::script::ScriptDomain m_domain;
};

// Scripts write names such as NickName and UnitEffects, while the generated C++ accessors are
// nickname() and unit_effects(). Passing the message through its bytes in both directions shows
// that both mean the same fields. The Randomseed value does not fit into 32 bits, so a narrower
// conversion on the way would show.
TEST_F(BindingsTest, ScriptsBuildAndReadMessagesByTheirAccessorNames) {
    const engine::Value bytes = m_domain.run(R"(
        local setup = GameInitPacket.new()
        setup.GameType = RoomType.RoomDouble
        setup.Map = 3
        setup.Randomseed = 1234567890123
        local player = PlayerPacket.new()
        player.PlayerId = 7
        player.NickName = "Ann"
        player.UnitEffects = "glow"
        local card = CardPacket.new()
        card.CardId = 101
        card.Level = 2
        player.Cards:Add(card)
        setup.Players:Add(player)
        return setup:ToByteArray())");
    Packet::GameInitPacket setup;
    ASSERT_TRUE(setup.ParseFromString(*bytes.text()));
    EXPECT_EQ(setup.gametype(), Packet::ROOM_DOUBLE);
    EXPECT_EQ(setup.randomseed(), 1234567890123);
    ASSERT_EQ(setup.players_size(), 1);
    EXPECT_EQ(setup.players(0).nickname(), "Ann");
    EXPECT_EQ(setup.players(0).unit_effects(), "glow");
    EXPECT_EQ(setup.players(0).cards(0).cardid(), 101);

    // Now the other direction, with the same bytes. The expected text is the name "Ann", the
    // player count 1 and the card level 2 joined together. Get counts from 0, unlike Lua tables.
    m_domain.setGlobal("bytes", bytes);
    EXPECT_EQ(*m_domain
                   .run("local s = GameInitPacket.Parser.ParseFrom(bytes) "
                        "return s.Players:Get(0).NickName .. s.Players.Count .. s.Players:Get(0).Cards:Get(0).Level")
                   .text(),
              "Ann12");
    EXPECT_EQ(*m_domain.run("return OpCode.GameInitProgress + GameCommand.Surrender").integer(), 6);
    // Lua drops the leading @ of a chunk name in its messages, which is why the expected error
    // begins with bad.lua:1. Checking the position makes sure that an error in a binding is blamed
    // on the script line that caused it.
    EXPECT_THAT([&] { m_domain.run("GameInitPacket.new().Map = 'three'", "@bad.lua"); },
                testing::ThrowsMessage<ScriptError>(HasSubstr("bad.lua:1: expected an integer")));
    EXPECT_THAT([&] { m_domain.run("return GameInitPacket.new().Players:Get(0)", "@bad.lua"); },
                testing::ThrowsMessage<ScriptError>(HasSubstr("bad.lua:1: index 0 lies outside players")));
    // The doubled backslashes leave the escapes for Lua to resolve. Both bytes have the
    // continuation bit set, so the first varint never ends and parsing must fail.
    EXPECT_THAT([&] { m_domain.run("return GameInitPacket.Parser.ParseFrom('\\xff\\xff')", "@bad.lua"); },
                testing::ThrowsMessage<ScriptError>(HasSubstr("the bytes are no Packet.GameInitPacket")));
}

TEST_F(BindingsTest, ScriptsDescribeAMapForTheBattle) {
    // The rows are loaded before the script runs, because MapVictoryCondition.new(6) picks its
    // conditions from them.
    VictoryManager::Instance().load(
        TableItem::parse(R"([[1, 2, 30, "hold"], [2, 1, 60, "lose"], [4, 2, 90, "win"], [0, 1, 0, "never"]])", "rows"));
    // The script fills one unit field by field and passes the other's values to new, so both ways
    // of making one are covered. Its Lua tables arrive as C++ lists that count from 0.
    const auto info = engine::fromValue<std::shared_ptr<MapInfo>>(m_domain.run(R"(
        local info = MapInfo.new()
        info.MapId = 4
        info.Catalog = 2
        local wave = MapRespawnList.new()
        local unit = MapRespawnUnit.new()
        unit.UnitId = 1001
        wave.List = {unit, MapRespawnUnit.new(1002, 3)}
        wave.time = Fix64.FromLong(30)
        info.RespawnList1 = {wave}
        local grant = MapCardList.new()
        grant.List = {MapCard.new(601, 2)}
        info.CardList1 = {grant}
        info.victory = MapVictoryCondition.new(6)
        return info)"));
    EXPECT_EQ(info->MapId, 4);
    ASSERT_EQ(info->RespawnList1.size(), 1);
    EXPECT_EQ(info->RespawnList1[0].List.at(0).UnitId, 1001);
    EXPECT_EQ(info->RespawnList1[0].List.at(1).UnitId, 1002);
    EXPECT_EQ(info->RespawnList1[0].List.at(1).Level, 3);
    EXPECT_EQ(info->RespawnList1[0].time, Fix64(30));
    ASSERT_EQ(info->CardList1.size(), 1);
    EXPECT_EQ(info->CardList1[0].List.at(0).CardId, 601);
    EXPECT_EQ(info->CardList1[0].List.at(0).Level, 2);
    ASSERT_NE(info->victory, nullptr);
    // The number given to the condition works as a set of flags: 6 is 2 + 4, which takes the rows
    // 2 and 4, and the row with 0 comes along with any set, making three.
    EXPECT_EQ(info->victory->list.size(), 3);

    // The scripts read the victory table through the same accessors.
    EXPECT_EQ(
        *m_domain
             .run("local v = VictoryManager.Instance "
                  "return tostring(v.Inited) .. ' ' .. v:GetCondition(4).desc .. ' ' .. v:GetCondition(4).time.raw "
                  ".. ' ' .. #v:GetConditions(6) .. ' ' .. #MapVictoryCondition.new(1).list "
                  ".. ' ' .. tostring(v:GetCondition(8) == nil)")
             .text(),
        "true win 368640 3 2 true");
}

TEST_F(BindingsTest, ScriptsReadTheVersionsAFinishedUpdateLeftAndMayReplaceThem) {
    // The versions are static and outlast the test, so they are kept here and put back at the end.
    const std::string appVersion = VersionConfig::app_version;
    const std::string resVersion = VersionConfig::res_version;
    // Must run before the versions below are changed, since the test later expects the client to
    // still hold the earlier resource version.
    VersionMgr::create().GetClientVersion();
    // As a finished update leaves them: the client keeps the versions it started with.
    VersionConfig::app_version = "1.5";
    VersionConfig::res_version = "r2";
    EXPECT_EQ(*m_domain.run("return VersionConfig.app_version .. ' ' .. VersionConfig.res_version").text(), "1.5 r2");
    m_domain.run("VersionConfig.app_version = '1.6' VersionConfig.res_version = 'r3'");
    EXPECT_EQ(VersionConfig::app_version + " " + VersionConfig::res_version, "1.6 r3");
    EXPECT_EQ(VersionMgr::instance->resVersion(), resVersion);
    VersionMgr::instance.reset();
    VersionConfig::app_version = appVersion;
    VersionConfig::res_version = resVersion;
}

TEST_F(BindingsTest, ScriptsFindChildrenAndTheirComponents) {
    engine::Object& root = engine::Object::create("root");
    // The inner create runs first and puts a below root, then b goes below a, which gives the path
    // a/b.
    engine::Object::create("b", &engine::Object::create("a", &root)).addComponent<engine::RigidBody>();
    m_domain.setGlobal("root", engine::toValue(&root));
    EXPECT_EQ(*m_domain.run("return GameUtility.GetChild(root, 'a/b').name").text(), "b");
    EXPECT_TRUE(*m_domain.run("return GameUtility.GetChildComponent(root, 'a/b', RigidBody) ~= nil").flag());
    // A path that leads nowhere gives nil, so scripts can test for a missing child without
    // catching an error.
    EXPECT_TRUE(*m_domain.run("return GameUtility.GetChildComponent(root, 'a/c', RigidBody) == nil").flag());
}

TEST_F(BindingsTest, TheBattleOutcomeReachesTheScriptsUpload) {
    m_domain.loadModules({{"upload", R"(
        local Upload = class("HotFix_Common.BattleResultUpload")
        function Upload.Save(opponent, win, race, opponentRace, offline)
            saved = table.concat({opponent, win, race, opponentRace, offline}, " ")
        end)"}});
    // The five numbers are all different, so two arguments in the wrong order would show in the
    // saved text.
    ScriptConnectionHost().saveOutcome({.opponentId = 9, .win = 1, .ownRace = 2, .opponentRace = 3, .offline = 0});
    EXPECT_EQ(*m_domain.run("return saved").text(), "9 1 2 3 0");
}

// Two reasons for skipping are tried in turn: the class does not exist, and then its Save takes
// two parameters instead of five. Both must give false without throwing, and `saved` staying nil
// shows that the short Save was not called with the wrong arguments.
TEST_F(BindingsTest, AnUploadWithoutAFiveNumberSaveIsSkippedWithoutAnError) {
    const BattleOutcome lost{.opponentId = 0, .win = 0, .ownRace = 0, .opponentRace = 0, .offline = 1};
    EXPECT_FALSE(ScriptConnectionHost::saveResult(lost)) << "no such type";
    m_domain.loadModules({{"upload", R"(
        local Upload = class("HotFix_Common.BattleResultUpload")
        function Upload.Save(opponent, win)
            saved = "two"
        end)"}});
    EXPECT_FALSE(ScriptConnectionHost::saveResult(lost)) << "a Save of two numbers";
    EXPECT_TRUE(*m_domain.run("return saved == nil").flag());
}

TEST_F(BindingsTest, AScriptThreadSleepsAndHandsWorkToTheMainThread) {
    m_domain.run(R"(
        steps = {}
        Thread.Start(function()
            table.insert(steps, "thread")
            Thread.Sleep(10)
            MainThread.Post(function() table.insert(steps, "main " .. Time.frameCount) end)
        end))");
    // The posted function needs frames of the main thread, and the script thread needs time to get
    // there, so each round runs one frame and then sleeps for a millisecond. The limit of 1000
    // rounds turns a step that never comes into a failed check instead of a hang.
    for (int frame = 0; frame < 1000 && *m_domain.run("return #steps").integer() < 2; ++frame) {
        runFrames(1);
        m_domain.sleep(0.001);
    }
    // The frame number after "main" depends on timing, so only the start is compared. The order is
    // fixed, because the thread adds its own step before it posts.
    EXPECT_THAT(*m_domain.run("return table.concat(steps, ', ')").text(), testing::StartsWith("thread, main "));
}

} // namespace
} // namespace kelvarra::test
