#pragma once

#include "net/NetPacket.pb.h"

#include <stdexcept>
#include <string_view>

namespace kelvarra {

/// Puts a message into the envelope that both channels carry.
inline Packet::NetPacket wrapMessage(const google::protobuf::MessageLite& message, Packet::OpCode opCode) {
    Packet::NetPacket envelope;
    envelope.set_opcode(opCode);
    envelope.set_opdata(message.SerializeAsString());
    return envelope;
}

/// Throws when the bytes are no valid encoding, so that a half-read message is never handed on.
template <typename Message>
Message parseMessage(std::string_view bytes) {
    Message message;
    if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        throw std::runtime_error("malformed " + message.GetTypeName());
    }
    return message;
}

} // namespace kelvarra
