/*
 * Keeps a picture's bytes and counts them as a drawing when the first non-blank one is `<`.
 */
#include "engine/render/PictureAsset.h"

namespace kelvarra::engine {

PictureAsset::PictureAsset(std::string path, std::string bytes) : m_path(std::move(path)), m_bytes(std::move(bytes)) {
    const std::size_t first = m_bytes.find_first_not_of(" \t\r\n");
    m_drawing = first != std::string::npos && m_bytes[first] == '<';
}

} // namespace kelvarra::engine
