#include "app/GameTypes.h"
#include "app/ScriptRegistrations.h"
#include "app/services/AppDomain.h"
#include "app/services/GameConfig.h"
#include "engine/notify/Facade.h"
#include "engine/reflect/Convert.h"
#include "net/socket/NetworkThreads.h"
#include "standin/Hall.h"
#include "support/EngineTest.h"

#include <chrono>

namespace kelvarra::test {
namespace {

// Opens the hall connection from a script, and answers every packet on the receive thread.
constexpr const char* kHallClient = R"(
    received, connected, heard, locals = 0, nil, 0, 0
    local Client = class("Hall.Client")
    function Client:ctor(quitOnReceive) self.quitOnReceive = quitOnReceive end
    function Client:Open()
        self.tcp = TCPClientUtils.new()
        self.tcp:InitSocket(function(ok)
            connected = ok
            if ok then self:CreateRoom() end
        end, function(body)
            local packet = NetPacket.Parser.ParseFrom(body)
            local room = RoomPacket.Parser.ParseFrom(packet.OpData)
            received = received + 1
            lastCommand = room.Command
            Notifications.Send("HALL_PACKET", room.Players.Count)
            if self.quitOnReceive then self:Quit() end
        end)
    end
    function Client:CreateRoom()
        local room = RoomPacket.new()
        room.Command = RoomCommand.Create
        room.RoomType = RoomType.RoomDouble
        local player = PlayerPacket.new()
        player.Race = 2
        player.NickName = "tester"
        room.Players:Add(player)
        local packet = NetPacket.new()
        packet.OpCode = OpCode.Room
        packet.OpData = room:ToByteArray()
        self.tcp:SocketSend(packet)
    end
    function Client:Quit() self.tcp:SocketQuit() end

    local Listener = class("Hall.Listener", Mediator)
    function Listener:ctor() self.name = "HallListener" end
    function Listener:interests() return {"HALL_PACKET", "LOCAL"} end
    function Listener:OnNotification(note)
        if note.name == "HALL_PACKET" then heard = heard + 1 else locals = locals + 1 end
    end
)";

class HallScriptTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    // The hall is a member and so exists before this body asks for its port. The module must be
    // loaded before Hall.Listener can be created from it.
    HallScriptTest() {
        declareGameTypes();
        appdomain = &m_domain;
        registerScriptHost(m_domain);
        m_domain.loadModules({{"hall", kHallClient}});
        GameConfig::TcpClient = "127.0.0.1";
        GameConfig::TcpPort = m_hall.port();
        engine::Facade::registerMediator(
            engine::fromValue<std::shared_ptr<engine::Mediator>>(m_domain.create("Hall.Listener")));
    }
    // The threads go first because their callbacks reach both the mediators and the domain. The
    // facade is cleared next, while the domain that made the script mediator still exists.
    ~HallScriptTest() override {
        NetworkThreads::stopAll();
        engine::Facade::clear();
        appdomain = nullptr;
    }

    // Takes any Lua expression, which must give an integer, as the result is used without a check.
    std::int64_t number(const char* name) { return *m_domain.run(std::string("return ") + name).integer(); }

    engine::script::ScriptDomain m_domain;
    standin::Hall m_hall{{}, [](const Packet::GameInitPacket&) { return Packet::GameMatchedPacket(); }};
};

// The parameter chooses who closes the socket: with true the script quits inside its own receive
// callback, with false the main thread quits after the checks.
TEST_P(HallScriptTest, AScriptTalksToTheHallOnTheReceiveThreadWhileTheMainThreadRunsScripts) {
    const bool quitOnReceive = GetParam();
    const engine::Value client = m_domain.create("Hall.Client", std::array<engine::Value, 1>{quitOnReceive});
    m_domain.invoke(m_domain.findMethod(m_domain.type("Hall.Client"), "Open", 0), client);

    // The main thread keeps sending to the same script mediator that the receive thread reaches.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int sent = 0;
    while (number("received") == 0 && std::chrono::steady_clock::now() < giveUp) {
        engine::Facade::send("LOCAL");
        ++sent;
    }
    ASSERT_EQ(number("received"), 1);
    EXPECT_EQ(*m_domain.run("return connected").flag(), true);
    EXPECT_EQ(number("lastCommand"), Packet::CREATE);
    EXPECT_EQ(number("heard"), 1) << "the receive thread's notification is never lost";
    // Each send in the loop must have reached the mediator exactly once, despite the other thread
    // using it too.
    EXPECT_EQ(number("locals"), sent);
    if (!quitOnReceive) {
        m_domain.invoke(m_domain.findMethod(m_domain.type("Hall.Client"), "Quit", 0), client);
    }
    EXPECT_EQ(*m_domain.run("return received").integer(), 1);
}

INSTANTIATE_TEST_SUITE_P(QuitFrom, HallScriptTest, testing::Values(false, true),
                         [](const auto& test) { return test.param ? "ReceiveThread" : "MainThread"; });

} // namespace
} // namespace kelvarra::test
