#pragma once

#include "engine/device/FontDevice.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

struct _TTF_Font;

namespace kelvarra::platform {

/// The system's font that covers Latin and Chinese.
inline constexpr const char* kSystemFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// The font device on SDL_ttf: one opened face per pixel size and weight, opened when first asked for. A face holds a
/// few hundred kilobytes and text drawn in the world takes ever new sizes, so no more than `kMostFaces` stay open: the
/// least recently used is closed first. A font file that will not open is logged once; then every glyph is empty and
/// advances as half its size, so text takes its room.
class SdlFonts final : public engine::FontDevice {
public:
    static constexpr std::size_t kMostFaces = 24;

    explicit SdlFonts(std::string path = kSystemFontPath);
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    engine::FontMetrics metrics(int pixelSize) override;
    engine::Glyph glyph(char32_t character, int pixelSize, bool bold) override;
    float kerning(char32_t left, char32_t right, int pixelSize) override;

    /// False once the font file failed to open.
    bool usable() const { return !m_failed; }
    std::size_t openFaces() const { return m_faces.size(); }

private:
    struct Face {
        _TTF_Font* font;
        /// When it was last asked for, counted in calls of `face`.
        std::uint64_t used;
    };

    _TTF_Font* face(int pixelSize, bool bold);
    void closeLeastRecentlyUsed();

    std::string m_path;
    std::map<std::pair<int, bool>, Face> m_faces;
    std::uint64_t m_calls = 0;
    bool m_failed = false;
};

} // namespace kelvarra::platform
