#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace kelvarra::engine {

/// The bytes of a picture as its package holds them: a drawing (SVG) or a real picture (PNG or JPEG). `Pictures`
/// turns it into textures; a component's `picture` field holds one.
class PictureAsset final : public Asset {
public:
    PictureAsset(std::string path, std::string bytes);

    /// As content names it, such as "Res/Art/tree.png".
    const std::string& path() const { return m_path; }
    const std::string& bytes() const { return m_bytes; }
    bool isDrawing() const { return m_drawing; }

private:
    std::string m_path;
    std::string m_bytes;
    bool m_drawing = false;
};

} // namespace kelvarra::engine
