#pragma once

#include "engine/device/FontDevice.h"

#include <map>
#include <string>
#include <utility>

struct _TTF_Font;

namespace kelvarra::platform {

/// The system's font that covers Latin and Chinese.
inline constexpr const char* kSystemFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// The font device on SDL_ttf: one opened face per pixel size and weight, opened when first asked for. A font file that
/// will not open is logged once; then every glyph is empty and advances as half its size, so text takes its room.
class SdlFonts final : public engine::FontDevice {
public:
    explicit SdlFonts(std::string path = kSystemFontPath);
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    engine::FontMetrics metrics(int pixelSize) override;
    engine::Glyph glyph(char32_t character, int pixelSize, bool bold) override;
    float kerning(char32_t left, char32_t right, int pixelSize) override;

    /// False once the font file failed to open.
    bool usable() const { return !m_failed; }

private:
    _TTF_Font* face(int pixelSize, bool bold);

    std::string m_path;
    std::map<std::pair<int, bool>, _TTF_Font*> m_faces;
    bool m_failed = false;
};

} // namespace kelvarra::platform
