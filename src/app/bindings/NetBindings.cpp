/*
 * Declares the TCP client and the UDP manager for scripts. Scripts construct their own TCP
 * clients, but reach the UDP manager through its static Instance. Packets are taken as the
 * protobuf base class, so one send method on each serves all message types.
 */
#include "app/bindings/Bindings.h"
#include "engine/reflect/Declare.h"
#include "net/NetPacket.pb.h"
#include "net/UDPManager.h"
#include "net/socket/TCPClientUtils.h"

#include <google/protobuf/message.h>

namespace kelvarra {

void declareNetBindings() {
    using engine::declare;
    using Message = google::protobuf::Message;
    declare<TCPClientUtils>("TCPClientUtils")
        .constructor<>()
        .method("InitSocket",
                [](TCPClientUtils& self, std::function<void(bool)> inited, std::function<void(std::string)> received) {
                    // The body arrives as a view, which owns no bytes, so it is copied into a
                    // string that the script may keep. An empty `received` is skipped, since
                    // calling an empty std::function throws; `inited` is passed on as given.
                    self.InitSocket(std::move(inited), [received = std::move(received)](std::string_view body) {
                        if (received) {
                            received(std::string(body));
                        }
                    });
                })
        .method("SocketSend", [](TCPClientUtils& self, const Message& packet) { return self.SocketSend(packet); })
        .method("SocketQuit", &TCPClientUtils::SocketQuit)
        .property("Connecting", &TCPClientUtils::Connecting)
        .staticProperty("ErrorMessage", [] { return TCPClientUtils::ErrorMessage(); });
    // Instance gives the address of the manager, not a copy. SendData takes the operation code as
    // a number and casts it to Packet::OpCode without checking that the enum has such a value.
    declare<UDPManager>("UDPManager")
        .staticProperty("Instance", [] { return &UDPManager::Instance(); })
        .method("Init", &UDPManager::Init)
        .property("PlayerId", &UDPManager::PlayerId)
        .property("MapInfo", &UDPManager::MapInfo)
        .property("GameResult", &UDPManager::GameResult)
        .method("CloseUdpConnection", &UDPManager::CloseUdpConnection)
        .method("SendData", [](UDPManager& self, const Message& message,
                               int opCode) { self.SendData(message, static_cast<Packet::OpCode>(opCode)); })
        .method("GetPlayerScore", &UDPManager::GetPlayerScore)
        .property("gameInitPacket", &UDPManager::gameInitPacket, &UDPManager::setGameInitPacket)
        .staticProperty(
            "g_gameMatchedPacket", [] { return UDPManager::g_gameMatchedPacket; },
            [](std::shared_ptr<Packet::GameMatchedPacket> packet) {
                // The static shared pointer takes over the script's share, so the packet outlives
                // the script's own reference; the packet held before is let go.
                UDPManager::g_gameMatchedPacket = std::move(packet);
            });
}

} // namespace kelvarra
