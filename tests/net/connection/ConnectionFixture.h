#pragma once

#include "battle/GameData.h"
#include "engine/core/Engine.h"
#include "engine/notify/Facade.h"
#include "map/MapCatalog.h"
#include "map/MapObject.h"
#include "net/UDPManager.h"
#include "net/socket/NetworkThreads.h"
#include "net/support/Messages.h"
#include "net/support/UdpPeer.h"

namespace kelvarra::test {

struct ScriptedHost : ConnectionHost {
    std::atomic<std::int64_t> now = 1000;
    bool reachable = true;
    bool errorShown = false;
    std::vector<BattleOutcome> saved;

    std::int64_t nowInMilliseconds() const override { return now; }
    bool isNetworkReachable() const override { return reachable; }
    void showNetworkError() override { errorShown = true; }
    void hideNetworkError() override { errorShown = false; }
    void saveOutcome(const BattleOutcome& outcome) override { saved.push_back(outcome); }
};

struct SteeringPlayer : Player {
    using Player::Player;

    glm::vec2 joystick{};

    glm::vec2 JoystickPosition() const override { return joystick; }
};

/// Player 5 past the countdown, on the one map that takes commands without a hero. The test plays the server of game 7.
class Connection : public testing::Test {
protected:
    Connection() {
        connection.setHost(host);
        connection.m_player = &player;
        GameData::g_map = std::make_unique<MapObject>(MapInfo{.Catalog = MapCatalog::kFaceToFace});
        GameData::g_uGameLogicFrame = GameData::g_uGameStartFrame + 1;
    }

    ~Connection() override {
        NetworkThreads::stopAll();
        engine::Facade::clear();
        UDPManager::g_gameMatchedPacket = nullptr;
        GameData::g_bRplayMode = false;
    }

    void initOnline() {
        UDPManager::g_gameMatchedPacket = std::make_shared<Packet::GameMatchedPacket>(server.record(7));
        connection.Init(5, nullptr, nullptr);
    }

    void initWith(int playerId, const std::string& packet) {
        connection.Init(playerId, std::make_shared<Packet::GameInitPacket>(message<Packet::GameInitPacket>(packet)),
                        nullptr);
    }

    /// Hands over a message as the receive thread would.
    template <typename Message>
    void hear(Packet::OpCode opCode, const std::string& text = "") {
        connection.OnUDPClientReceiveData(wrapMessage(message<Message>(text), opCode));
    }

    /// The next message that reaches the server, which must have this opcode.
    template <typename Message>
    Message sent(Packet::OpCode opCode) {
        const Packet::NetPacket packet = server.receiveMessage();
        EXPECT_EQ(packet.opcode(), opCode);
        return parseMessage<Message>(packet.opdata());
    }

    /// Datagrams keep their order, so nothing was sent if a marker is the next to arrive.
    void expectNothingSent() {
        connection.SendData(Packet::HallPacket(), Packet::HALL);
        EXPECT_EQ(server.receiveMessage().opcode(), Packet::HALL);
    }

    Packet::GamePacketToServer sendTick() {
        connection.AddCommand();
        connection.SendCommand();
        return sent<Packet::GamePacketToServer>(Packet::GAME);
    }

    engine::Engine engine;
    UdpPeer server;
    std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();
    SteeringPlayer player{5, 0};
    UDPManager connection;
};

} // namespace kelvarra::test
