#include "engine/notify/Facade.h"
#include "net/Envelope.h"
#include "net/UDPManager.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace kelvarra;

/// Does what the socket client does with a datagram from the server.
void receive(UDPManager& connection, std::string_view datagram) {
    try {
        connection.OnUDPClientReceiveData(parseMessage<Packet::NetPacket>(datagram));
    } catch (const std::runtime_error&) {
        // Malformed, and dropped.
    }
}

} // namespace

/// The input is a run of datagrams, each behind one byte of length. Whatever they hold, frames come out in turn.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Facade::registerMediator(std::make_shared<engine::Mediator>("BattleLoadMediator"));
    UDPManager::g_gameMatchedPacket = std::make_shared<Packet::GameMatchedPacket>();
    UDPManager connection;
    connection.Init(1, nullptr, nullptr);

    const std::string input(data, data + size);
    int lastFrame = 0;
    for (std::size_t at = 0; at < size; at += 1 + data[at]) {
        receive(connection, std::string_view(input).substr(at + 1, data[at]));
        while (connection.queuedFrameCount() > 0) {
            if (connection.PopFirstPacket()->frame() != ++lastFrame) {
                std::abort();
            }
        }
        connection.GetUDPDelay();
    }
    connection.EndGame();
    return 0;
}
