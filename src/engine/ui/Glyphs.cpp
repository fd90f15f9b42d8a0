/*
 * Packs glyph shapes from the font device into atlas pages, each serving one size and weight, and
 * turns the pages into textures on demand. A call to glyph places a new shape on its size's open
 * page and marks the page dirty; texture uploads it when it is asked for. Under a pixel budget,
 * addPage drops sizes not used in the current frame, oldest first, and a single-mode scene load
 * drops every size that has a page. Replaced textures are retired and destroyed in a later frame.
 * The frame stamps in m_lastUsed tie this together: they must be set before anything that may drop
 * a size.
 */
#include "engine/ui/Glyphs.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/world/World.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace kelvarra::engine {
namespace {

/// Clear pixels between glyphs, so that filtering never reaches a neighbour.
constexpr int kGap = 1;

// Puts the weight in the lowest bit and the size above it: 16 pixels give 32, or 33 in bold. The
// clamp keeps the key within 12 bits, which the packed keys below rely on.
std::uint32_t sizeKey(int pixelSize, bool bold) {
    return static_cast<std::uint32_t>(std::clamp(pixelSize, 1, 2047)) << 1U | (bold ? 1U : 0U);
}

/// A side of a first page for glyphs of this size: room for some 16 × 16 of them, from 128 to the largest.
int firstPageSide(int pixelSize) {
    // For 12 pixels, 12 * 16 is 192, so the side doubles once to 256; for 8 pixels it stays at
    // 128.
    int side = 128;
    while (side < Glyphs::kPageSize && side < pixelSize * 16) {
        side *= 2;
    }
    return side;
}

/// A square picture of `side` pixels, white, with the given alpha.
Image whiteWithAlpha(const std::vector<std::uint8_t>& alpha, int side) {
    Image image{side, side, std::vector<std::uint8_t>(alpha.size() * 4, 255)};
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        image.rgba[i * 4 + 3] = alpha[i];
    }
    return image;
}

} // namespace

// One atlas page, filled in rows from the top left. The position x, y is where the next glyph
// goes, and rowHeight is the tallest glyph in the current row.
struct Glyphs::Page {
    Page(int pageSide, std::uint32_t ofSize) : side(pageSide), sizeIndex(ofSize) {}

    // Must stay declared before the alpha buffer, whose initialiser reads it.
    int side;
    std::uint32_t sizeIndex;
    /// Coverage only: a glyph's shape is its alpha, and its colour comes from the vertices.
    std::vector<std::uint8_t> alpha = std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side);
    TextureId texture = 0;
    bool dirty = true;
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
};

Glyphs::Glyphs(Engine& engine) : m_engine(engine) {
    // Scenes change at the end of a frame, after it was drawn: the next frame is the new scene's first.
    m_sceneListener = engine.world().sceneLoaded.add(
        [this](const std::string&, SceneMode mode) { m_clearDue = m_clearDue || mode == SceneMode::Single; });
    // The scene event just sets a flag; the dropping waits for the input phase.
    engine.on(Phase::Input, [this] { clearAfterSceneChange(); });
}

Glyphs::~Glyphs() {
    // The listener holds this, so it must be gone before the object is.
    m_engine.world().sceneLoaded.remove(m_sceneListener);
    // The device may no longer be there at this point, and then no texture is destroyed here.
    if (GraphicsDevice* const device = m_engine.findService<GraphicsDevice>()) {
        for (const auto& page : m_pages) {
            if (page != nullptr && page->texture != 0) {
                device->destroyTexture(page->texture);
            }
        }
        for (const auto& [texture, frame] : m_retired) {
            device->destroyTexture(texture);
        }
    }
}

bool Glyphs::available() {
    if (m_engine.findService<FontDevice>() != nullptr) {
        return true;
    }
    if (!m_missingLogged) {
        m_missingLogged = true;
        log::error("no font device: text is not shown");
    }
    return false;
}

Glyphs::Key Glyphs::keyOf(char32_t character, int pixelSize, bool bold) {
    // The character takes the upper 32 bits and the size key the lower 32, which is the half
    // dropSize compares.
    return static_cast<Key>(character) << 32U | sizeKey(pixelSize, bold);
}

FontMetrics Glyphs::metrics(int pixelSize) {
    const std::uint32_t key = sizeKey(pixelSize, false);
    if (const auto found = m_metrics.find(key); found != m_metrics.end()) {
        return found->second;
    }
    FontDevice* const font = m_engine.findService<FontDevice>();
    const FontMetrics metrics = font != nullptr ? font->metrics(pixelSize) : FontMetrics{};
    // Without a font device the empty metrics are not kept, so a device that turns up later is
    // still asked.
    if (font != nullptr) {
        m_metrics.emplace(key, metrics);
    }
    return metrics;
}

const AtlasGlyph& Glyphs::glyph(char32_t character, int pixelSize, bool bold) {
    const Key key = keyOf(character, pixelSize, bold);
    // Stamped before place runs: making room there drops sizes with an older stamp, and this one
    // must not be among them.
    m_lastUsed[sizeKey(pixelSize, bold)] = m_engine.time().frame();
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) {
        return found->second;
    }
    FontDevice* const font = m_engine.findService<FontDevice>();
    if (font == nullptr) {
        static const AtlasGlyph kNone{};
        return kNone;
    }
    // The reference points into the cache and ends when dropSize removes this size.
    return m_glyphs.emplace(key, place(font->glyph(character, pixelSize, bold), pixelSize, bold)).first->second;
}

float Glyphs::kerning(char32_t left, char32_t right, int pixelSize) {
    // The size key has the low 22 bits, the right character the next 21 and the left one the top
    // 21. Unicode's highest code point, 0x10FFFF, just fits in 21 bits.
    const Key key = static_cast<Key>(left) << 43U | static_cast<Key>(right) << 22U | sizeKey(pixelSize, false);
    if (const auto found = m_kerning.find(key); found != m_kerning.end()) {
        return found->second;
    }
    FontDevice* const font = m_engine.findService<FontDevice>();
    const float kerning = font != nullptr ? font->kerning(left, right, pixelSize) : 0.0F;
    m_kerning.emplace(key, kerning);
    return kerning;
}

AtlasGlyph Glyphs::place(const Glyph& glyph, int pixelSize, bool bold) {
    AtlasGlyph placed;
    placed.advance = glyph.advance;
    placed.offset = glyph.offset;
    // A glyph without a picture, such as a space, takes no room on a page and keeps its advance.
    if (glyph.image.empty()) {
        return placed;
    }
    const int width = std::min(glyph.image.width, kPageSize - 2 * kGap);
    const int height = std::min(glyph.image.height, kPageSize - 2 * kGap);
    const std::uint32_t sizeIndex = sizeKey(pixelSize, bold);
    auto open = m_openPage.find(sizeIndex);
    Page* page = open != m_openPage.end() ? m_pages[open->second].get() : nullptr;
    // On a page of 128, a glyph 10 wide at x = 120 would need 131 with its gap, so a new row
    // starts below the tallest glyph of this one.
    if (page != nullptr && page->x + width + kGap > page->side) {
        page->x = kGap;
        page->y += page->rowHeight + kGap;
        page->rowHeight = 0;
    }
    if (page == nullptr || page->y + height + kGap > page->side || width + 2 * kGap > page->side) {
        // The first page of a size is small; once it is full, the next are as large as pages go.
        const int side =
            page == nullptr ? std::max(firstPageSide(pixelSize), std::max(width, height) + 2 * kGap) : kPageSize;
        // Adding a page may drop other sizes and erase their entries in m_openPage, so the
        // iterator found above is not used after this.
        const std::uint32_t added = addPage(std::min(side, kPageSize), sizeIndex);
        page = m_pages[added].get();
        m_openPage[sizeIndex] = added;
    }
    for (int row = 0; row < height; ++row) {
        // Steps by the picture's full width, which may exceed the copied width when the glyph was
        // cut to fit a page.
        const std::size_t from = static_cast<std::size_t>(row) * glyph.image.width * 4;
        const std::size_t to = static_cast<std::size_t>(page->y + row) * page->side + page->x;
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
            page->alpha[to + x] = glyph.image.rgba[from + x * 4 + 3];
        }
    }
    const auto side = static_cast<float>(page->side);
    placed.page = m_openPage[sizeIndex];
    placed.size = {width, height};
    // A glyph of 10 by 12 at (1, 1) on a page of 128 runs from 1/128, 1/128 to 11/128, 13/128.
    placed.uvMin = glm::vec2(page->x, page->y) / side;
    placed.uvMax = glm::vec2(page->x + width, page->y + height) / side;
    page->x += width + kGap;
    page->rowHeight = std::max(page->rowHeight, height);
    page->dirty = true;
    return placed;
}

std::uint32_t Glyphs::addPage(int side, std::uint32_t sizeIndex) {
    const std::int64_t pixels = std::int64_t{side} * side;
    // Room is made before the new page is counted. If every size is in use this frame nothing can
    // go, and the page is added over the budget all the same.
    if (m_pagePixels + pixels > kPixelBudget) {
        dropUnusedSizes(kPixelBudget - pixels);
    }
    m_pagePixels += pixels;
    auto page = std::make_unique<Page>(side, sizeIndex);
    // Refills the slot of a dropped page rather than closing gaps, because placed glyphs refer to
    // their pages by index.
    const auto free = std::ranges::find(m_pages, std::unique_ptr<Page>());
    if (free != m_pages.end()) {
        *free = std::move(page);
        return static_cast<std::uint32_t>(free - m_pages.begin());
    }
    m_pages.push_back(std::move(page));
    return static_cast<std::uint32_t>(m_pages.size() - 1);
}

void Glyphs::dropUnusedSizes(std::int64_t room) {
    const std::int64_t now = m_engine.time().frame();
    struct Unused {
        std::int64_t frame;
        std::int64_t pixels;
        std::uint32_t sizeIndex;
    };
    // Collected first, since dropSize erases from the map that is walked here.
    std::vector<Unused> unused;
    for (const auto& [sizeIndex, frame] : m_lastUsed) {
        if (frame < now && m_openPage.contains(sizeIndex)) {
            unused.push_back({frame, sizePixels(sizeIndex), sizeIndex});
        }
    }
    // Of sizes last used in the same frame, the largest go first: the small ones are mostly the interface's, which
    // every frame shows and would lay out and draw again.
    std::ranges::sort(unused, [](const Unused& a, const Unused& b) {
        // Pixels are compared with a and b swapped, which puts larger sizes first. Last used in
        // frames 5, 9 and 9 with 100, 50 and 400 pixels, they go in the order 100, 400, 50.
        return std::tie(a.frame, b.pixels, a.sizeIndex) < std::tie(b.frame, a.pixels, b.sizeIndex);
    });
    for (const Unused& size : unused) {
        if (m_pagePixels <= room) {
            break;
        }
        dropSize(size.sizeIndex);
    }
}

std::int64_t Glyphs::sizePixels(std::uint32_t sizeIndex) const {
    std::int64_t pixels = 0;
    for (const auto& page : m_pages) {
        if (page != nullptr && page->sizeIndex == sizeIndex) {
            pixels += std::int64_t{page->side} * page->side;
        }
    }
    return pixels;
}

// Forgets everything cached for one size and weight. The generation is raised because a freed slot
// may later hold another size, which makes page numbers and coordinates kept from before
// meaningless.
void Glyphs::dropSize(std::uint32_t sizeIndex) {
    for (auto& page : m_pages) {
        if (page != nullptr && page->sizeIndex == sizeIndex) {
            if (page->texture != 0) {
                // Retired rather than destroyed, as something drawn this frame may still use the
                // texture.
                m_retired.emplace_back(page->texture, m_engine.time().frame());
            }
            m_pagePixels -= std::int64_t{page->side} * page->side;
            page.reset();
        }
    }
    std::erase_if(m_glyphs, [&](const auto& entry) { return (entry.first & 0xFFFFFFFFU) == sizeIndex; });
    // Both are stored under the regular weight's key, whose lowest bit is 0, so dropping a bold
    // size leaves them.
    if ((sizeIndex & 1U) == 0) {
        // Kerning and metrics do not depend on the weight.
        std::erase_if(m_kerning, [&](const auto& entry) { return (entry.first & 0x3FFFFFU) == sizeIndex; });
        m_metrics.erase(sizeIndex);
    }
    m_openPage.erase(sizeIndex);
    m_lastUsed.erase(sizeIndex);
    ++m_generation;
}

void Glyphs::clearAfterSceneChange() {
    if (!std::exchange(m_clearDue, false)) {
        return;
    }
    // The keys are copied out because dropSize erases from m_openPage.
    std::vector<std::uint32_t> sizes;
    for (const auto& [sizeIndex, page] : m_openPage) {
        sizes.push_back(sizeIndex);
    }
    for (const std::uint32_t sizeIndex : sizes) {
        dropSize(sizeIndex);
    }
}

TextureId Glyphs::texture(std::uint32_t pageIndex) {
    GraphicsDevice* const device = m_engine.findService<GraphicsDevice>();
    if (device == nullptr || pageIndex >= m_pages.size() || m_pages[pageIndex] == nullptr) {
        return 0;
    }
    // Has to come after the device check, as freeRetired uses the device without testing it.
    freeRetired();
    Page& page = *m_pages[pageIndex];
    // Drawing counts as use too: text laid out earlier keeps its size in the atlas without asking
    // for its glyphs again.
    m_lastUsed[page.sizeIndex] = m_engine.time().frame();
    // A changed page gets a whole new texture, so glyphs added between two calls share one upload.
    if (page.dirty) {
        if (page.texture != 0) {
            m_retired.emplace_back(page.texture, m_engine.time().frame());
        }
        page.texture = device->createTexture(whiteWithAlpha(page.alpha, page.side));
        page.dirty = false;
        ++m_texturesMade;
    }
    return page.texture;
}

void Glyphs::freeRetired() {
    const std::int64_t now = m_engine.time().frame();
    GraphicsDevice& device = *m_engine.findService<GraphicsDevice>();
    std::erase_if(m_retired, [&](const std::pair<TextureId, std::int64_t>& retired) {
        // A texture retired in frame 7 is kept throughout frame 7 and destroyed by the first call
        // in a later one.
        if (retired.second >= now) {
            return false;
        }
        device.destroyTexture(retired.first);
        return true;
    });
}

} // namespace kelvarra::engine
