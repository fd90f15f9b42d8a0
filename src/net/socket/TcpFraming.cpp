/*
 * Builds length-prefixed frames and cuts a received byte stream back into them. Between calls the
 * assembler keeps at most one unfinished frame and reads its length again from the stored header.
 */
#include "net/socket/TcpFraming.h"

#include <climits>

namespace kelvarra {
namespace {

std::size_t declaredFrameSize(std::string_view frame) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < kTcpHeaderSize; ++i) {
        // The cast stops a byte of 0x80 or more from being sign-extended over the higher bits. The
        // bytes 0x30 0x01 0 0 give 48 + 256 = 304.
        size |= std::size_t{static_cast<unsigned char>(frame[i])} << (CHAR_BIT * i);
    }
    return size;
}

} // namespace

std::string makeTcpFrame(std::string_view body) {
    const std::size_t size = kTcpHeaderSize + body.size();
    std::string frame;
    frame.reserve(size);
    for (std::size_t i = 0; i < kTcpHeaderSize; ++i) {
        frame.push_back(static_cast<char>(size >> (CHAR_BIT * i)));
    }
    return frame.append(body);
}

bool TcpFrameAssembler::feed(std::string_view bytes, const BodyHandler& onBody) {
    while (fillTo(kTcpHeaderSize, bytes)) {
        const std::size_t size = declaredFrameSize(m_frame);
        // The length counts the header, so 4 means an empty body. A bad header stays in m_frame,
        // so later calls fail too.
        if (size < kTcpHeaderSize || size > kMaxTcpFrameSize) {
            return false;
        }
        if (!fillTo(size, bytes)) {
            break;
        }
        onBody(std::string_view(m_frame).substr(kTcpHeaderSize));
        m_frame.clear();
    }
    return true;
}

bool TcpFrameAssembler::fillTo(std::size_t size, std::string_view& bytes) {
    if (m_frame.size() < size) {
        const std::string_view taken = bytes.substr(0, size - m_frame.size());
        m_frame.append(taken);
        bytes.remove_prefix(taken.size());
    }
    return m_frame.size() >= size;
}

} // namespace kelvarra
