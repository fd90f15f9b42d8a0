#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kelvarra {

/// A frame on the hall connection is its total length, as 32 bits little-endian, and then the body.
inline constexpr std::size_t kTcpHeaderSize = 4;
inline constexpr std::size_t kMaxTcpFrameSize = std::size_t{16} << 20U;

[[nodiscard]] std::string makeTcpFrame(std::string_view body);

/// Cuts one connection's byte stream back into frames, however the bytes were split on the way.
class TcpFrameAssembler {
public:
    /// The body is valid only during the call.
    using BodyHandler = std::function<void(std::string_view body)>;

    /// Hands on every frame that these bytes complete. Returns false at an impossible length: the stream has lost its
    /// place for good. Memory grows with the bytes that arrive, never with the length that a header claims.
    [[nodiscard]] bool feed(std::string_view bytes, const BodyHandler& onBody);

private:
    /// Moves bytes into the frame until it has `size` of them. Returns whether it has.
    bool fillTo(std::size_t size, std::string_view& bytes);

    std::string m_frame; ///< The frame in progress, header included.
};

} // namespace kelvarra
