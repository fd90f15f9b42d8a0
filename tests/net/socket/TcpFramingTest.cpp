/*
 * Checks both directions of the framing: `makeTcpFrame` puts a four-byte length before a body, and
 * `TcpFrameAssembler` cuts a stream back into bodies.
 */
#include "net/socket/TcpFraming.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvarra {
namespace {

using namespace std::string_literals;

TEST(TcpFraming, LengthIsLittleEndianAndCountsItself) {
    EXPECT_EQ(makeTcpFrame(""), "\x04\0\0\0"s);
    // 1023 + 4 = 1027, which is 0x0403, so the low byte 03 comes first.
    EXPECT_EQ(makeTcpFrame(std::string(1023, 'x')).substr(0, 5), "\x03\x04\0\0x"s);
}

TEST(TcpFraming, ReassemblesHoweverTheBytesAreSplit) {
    const std::vector<std::string> bodies{"first", "", std::string(1023, '\xff'), "last"};
    std::string stream;
    for (const std::string& body : bodies) {
        stream += makeTcpFrame(body);
    }
    // The stream has 9 + 4 + 1027 + 8 = 1048 bytes. Step 1 splits every header, and the last step
    // delivers all four frames in one call.
    for (std::size_t step = 1; step <= stream.size(); ++step) {
        TcpFrameAssembler assembler;
        std::vector<std::string> received;
        for (std::size_t at = 0; at < stream.size(); at += step) {
            ASSERT_TRUE(assembler.feed(stream.substr(at, step), [&](auto body) { received.emplace_back(body); }));
        }
        ASSERT_EQ(received, bodies) << "in pieces of " << step;
    }
}

TEST(TcpFraming, RefusesImpossibleLengthsAfterHandingOnWhatCameBefore) {
    // A length below 4 can't even cover itself. The upper limit is inclusive: 0x01000000, or
    // 16777216, is accepted and its body awaited, while one more is refused.
    const std::vector<std::pair<std::string, bool>> headers{{"\0\0\0\0"s, false},
                                                            {"\x03\0\0\0"s, false},
                                                            {"\xff\xff\xff\xff"s, false},
                                                            {"\x01\0\0\x01"s, false},
                                                            {"\0\0\0\x01"s, true}};
    for (const auto& [header, possible] : headers) {
        int frames = 0;
        EXPECT_EQ(TcpFrameAssembler().feed(makeTcpFrame("good") + header, [&](auto) { ++frames; }), possible);
        EXPECT_EQ(frames, 1);
    }
}

} // namespace
} // namespace kelvarra
