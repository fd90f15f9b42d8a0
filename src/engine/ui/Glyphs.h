#pragma once

#include "engine/device/FontDevice.h"
#include "engine/render/DrawList.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kelvarra::engine {

class Engine;

/// A character ready to draw: where it lies in its atlas page and on the line.
struct AtlasGlyph {
    std::uint32_t page = 0;
    glm::vec2 uvMin{};
    glm::vec2 uvMax{};
    glm::ivec2 size{};   ///< pixels; zero for a space
    glm::ivec2 offset{}; ///< of its top left from the pen on the baseline, y down
    float advance = 0;
};

/// The glyphs of the font in atlas textures, one set of pages for each pixel size and weight. A glyph is drawn by the
/// font device once; a page's texture is made again only in a frame that added glyphs to it, so a steady frame makes
/// no texture. A page's old texture lives until the next frame, since pieces of this frame's list may still use it.
///
/// Text that grows or shrinks passes through many sizes, so the pages are bounded: once they would hold more than
/// `kPixelBudget`, the sizes that this frame has not used go, the longest unused first, and `generation` counts up.
/// A layout made in an earlier generation must be made again, since its glyphs may be gone.
///
/// When a scene is loaded singly, every glyph goes at the start of the next frame, after the scene before has drawn its
/// last: the new scene draws again only what it shows, so that neither the sizes of a battle nor the glyphs that it
/// added to the sizes of the interface stay on the main screen.
///
/// Without a font device, or a graphics device, text lays out as empty or undrawn, and that is logged once.
class Glyphs {
public:
    /// The largest side of a page. A size's first page is smaller, about 256 glyphs, since most sizes show few.
    static constexpr int kPageSize = 1024;
    /// The pixels that pages may hold before unused sizes go: four pages of the largest side.
    static constexpr std::int64_t kPixelBudget = std::int64_t{4} * kPageSize * kPageSize;

    explicit Glyphs(Engine& engine);
    ~Glyphs();
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    /// Whether a font device is there; the first miss is logged.
    bool available();
    FontMetrics metrics(int pixelSize);
    const AtlasGlyph& glyph(char32_t character, int pixelSize, bool bold);
    float kerning(char32_t left, char32_t right, int pixelSize);

    /// The texture of a page as it is now, uploaded if glyphs were added; 0 without a graphics device.
    TextureId texture(std::uint32_t page);
    /// Textures made so far, for tests of the steady frame.
    int texturesMade() const { return m_texturesMade; }
    /// Counts up each time glyphs go; a layout of another generation may point at glyphs that are gone.
    std::uint64_t generation() const { return m_generation; }
    /// The pixels of all pages.
    std::int64_t pagePixels() const { return m_pagePixels; }
    /// How many sizes and weights have glyphs.
    std::size_t sizeCount() const { return m_openPage.size(); }

private:
    struct Page;
    struct Shelf;
    using Key = std::uint64_t;

    static Key keyOf(char32_t character, int pixelSize, bool bold);
    AtlasGlyph place(const Glyph& glyph, int pixelSize, bool bold);
    /// A new page of `side` pixels for the size `sizeIndex`, after letting unused sizes go when over budget.
    std::uint32_t addPage(int side, std::uint32_t sizeIndex);
    void dropUnusedSizes(std::int64_t room);
    void dropSize(std::uint32_t sizeIndex);
    std::int64_t sizePixels(std::uint32_t sizeIndex) const;
    void freeRetired();
    /// At the start of the first frame of a scene loaded singly: every size goes.
    void clearAfterSceneChange();

    Engine& m_engine;
    /// Null where a page has gone; its number is taken by the next new page.
    std::vector<std::unique_ptr<Page>> m_pages;
    /// For each size and weight, the page it fills now.
    std::unordered_map<std::uint32_t, std::uint32_t> m_openPage;
    std::unordered_map<Key, AtlasGlyph> m_glyphs;
    std::unordered_map<std::uint32_t, FontMetrics> m_metrics;
    std::unordered_map<Key, float> m_kerning;
    /// For each size and weight, the last frame that laid out or drew its glyphs.
    std::unordered_map<std::uint32_t, std::int64_t> m_lastUsed;
    std::int64_t m_pagePixels = 0;
    std::uint64_t m_generation = 0;
    std::vector<std::pair<TextureId, std::int64_t>> m_retired;
    int m_texturesMade = 0;
    bool m_missingLogged = false;
    bool m_clearDue = false;
    int m_sceneListener = 0;
};

} // namespace kelvarra::engine
