/*
 * Takes the place of the network: it parses the set-up and the commands of a battle file once,
 * then makes up a packet for each frame asked for.
 */
#include "trace/RecordedConnection.h"

#include <google/protobuf/util/json_util.h>

namespace kelvarra {
namespace {

template <typename Message>
Message messageIn(const TableItem& item) {
    Message message;
    // The item is a string that itself holds a message in protobuf's JSON form, so it gets a parse
    // of its own.
    if (const auto status = google::protobuf::util::JsonStringToMessage(item.text(), &message); !status.ok()) {
        item.fail(status.ToString());
    }
    return message;
}

} // namespace

RecordedConnection::RecordedConnection(const TableItem& battle)
    : m_initPacket(std::make_shared<Packet::GameInitPacket>(messageIn<Packet::GameInitPacket>(battle.at("init")))) {
    for (const TableItem& command : battle.elementsOf("commands")) {
        m_commands.push_back(
            {command[0].integer(), command[1].integer(), messageIn<Packet::GameOpToClient>(command[2])});
    }
}

std::shared_ptr<const Packet::SingleFramePacket> RecordedConnection::PopFirstPacket() {
    auto packet = std::make_shared<Packet::SingleFramePacket>();
    packet->set_frame(++m_lastFrame);
    // Both ends count, so a command [3, 5, op] goes into packets 3, 4 and 5. Beyond the last
    // command the packets carry no operations but are never null.
    for (const HeldCommand& command : m_commands) {
        if (command.first <= m_lastFrame && m_lastFrame <= command.last) {
            *packet->add_ops() = command.op;
        }
    }
    return packet;
}

void RecordedConnection::GameToEnd(const std::vector<PlayerScorePacket>& scores, int score) {
    if (!m_result) {
        m_result = {scores, score};
    }
}

} // namespace kelvarra
