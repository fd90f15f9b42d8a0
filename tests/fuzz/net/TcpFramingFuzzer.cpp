#include "net/socket/TcpFraming.h"

#include <cstdint>
#include <cstdlib>

namespace {

/// The frames found in the stream when it arrives in pieces of `step` bytes, framed again.
std::string reassemble(std::string_view stream, std::size_t step) {
    kelvarra::TcpFrameAssembler assembler;
    std::string frames;
    const auto keep = [&frames](std::string_view body) { frames += kelvarra::makeTcpFrame(body); };
    for (std::size_t at = 0; at < stream.size() && assembler.feed(stream.substr(at, step), keep);) {
        at += step;
    }
    return frames;
}

} // namespace

/// The first byte chooses how the rest is split. The split must make no difference, and nothing may be invented.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string stream(data + 1, data + size);
    const std::string frames = reassemble(stream, data[0] + 1U);
    if (frames != reassemble(stream, size) || !stream.starts_with(frames)) {
        std::abort();
    }
    return 0;
}
