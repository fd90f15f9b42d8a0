#pragma once

#include "net/NetPacket.pb.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include <stdexcept>
#include <string>

namespace kelvarra::test {

/// A message from its text form, such as "frame: 1 ops { x: 5 }".
template <typename Message>
Message message(const std::string& text) {
    Message parsed;
    if (!google::protobuf::TextFormat::ParseFromString(text, &parsed)) {
        throw std::invalid_argument("not a " + parsed.GetTypeName() + ": " + text);
    }
    return parsed;
}

/// Matches a message that has exactly the fields of this text form.
MATCHER_P(Reads, text, std::string(text)) {
    *result_listener << "which is " << arg.ShortDebugString();
    return arg.SerializeAsString() == message<std::decay_t<decltype(arg)>>(text).SerializeAsString();
}

} // namespace kelvarra::test
