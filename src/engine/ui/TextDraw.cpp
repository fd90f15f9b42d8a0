/*
 * Turns a finished text layout into textured quads in a draw list, in up to three passes: shadow,
 * outline, then the glyphs themselves. Each pass gathers its quads by atlas page, hands them over
 * and starts empty again. Positions stay in layout pixels until a quad's corners go through the
 * frame, so the offsets of shadow and outline turn and scale with the text.
 */
#include "engine/ui/TextDraw.h"

#include <array>
#include <map>

namespace kelvarra::engine {
namespace {

/// The directions in which the outline copies lie: round a circle, so that corners stay round.
constexpr std::array<glm::vec2, 8> kRing = {glm::vec2{1, 0}, {0.7071F, 0.7071F},   {0, 1},  {-0.7071F, 0.7071F},
                                            {-1, 0},         {-0.7071F, -0.7071F}, {0, -1}, {0.7071F, -0.7071F}};

class Batches {
public:
    Batches(Glyphs& glyphs, const PixelFrame& frame) : m_glyphs(glyphs), m_frame(frame) {}

    void add(const PlacedGlyph& placed, glm::vec2 offset, std::uint32_t color) {
        const AtlasGlyph& glyph = *placed.glyph;
        Batch& batch = m_batches[glyph.page];
        const glm::vec2 topLeft = placed.position + offset;
        const glm::vec2 bottomRight = topLeft + glm::vec2(glyph.size);
        // Indices count from the quad's own first vertex: the second quad of a batch has base 4
        // and adds 4, 5, 6, 4, 6, 7.
        const auto base = static_cast<std::uint32_t>(batch.vertices.size());
        batch.vertices.push_back({m_frame(topLeft), glyph.uvMin, color});
        batch.vertices.push_back({m_frame({bottomRight.x, topLeft.y}), {glyph.uvMax.x, glyph.uvMin.y}, color});
        batch.vertices.push_back({m_frame(bottomRight), glyph.uvMax, color});
        batch.vertices.push_back({m_frame({topLeft.x, bottomRight.y}), {glyph.uvMin.x, glyph.uvMax.y}, color});
        for (const std::uint32_t corner : {0U, 1U, 2U, 0U, 2U, 3U}) {
            batch.indices.push_back(base + corner);
        }
    }

    void flush(DrawList& list, const SortKey& key, Shader shader) {
        for (auto& [page, batch] : m_batches) {
            list.add(key, m_glyphs.texture(page), shader, batch.vertices, batch.indices);
        }
        // Without this the next layer would add this layer's quads again.
        m_batches.clear();
    }

private:
    struct Batch {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    Glyphs& m_glyphs;
    // Held by reference, so the frame must outlive the batches.
    const PixelFrame& m_frame;
    std::map<std::uint32_t, Batch> m_batches;
};

} // namespace

void addText(DrawList& list, Glyphs& glyphs, const SortKey& key, Shader shader, const TextLayout& layout,
             const PixelFrame& frame, const TextEffects& effects, Color tint) {
    if (layout.glyphs.empty()) {
        return;
    }
    Batches batches(glyphs, frame);
    // Each layer goes in whole before the next, so that no glyph's outline covers its neighbour.
    if (effects.shadow != glm::vec2(0)) {
        for (const PlacedGlyph& placed : layout.glyphs) {
            // The glyph's own alpha counts too: at 0.5, with a shadow alpha of 0.5, the shade has
            // 0.25 before the tint.
            const Color shade = effects.shadowColor.withAlpha(effects.shadowColor.a * placed.color.a) * tint;
            batches.add(placed, effects.shadow, shade.packed());
        }
        batches.flush(list, key, shader);
    }
    if (effects.outline > 0) {
        for (const PlacedGlyph& placed : layout.glyphs) {
            const Color ring = effects.outlineColor.withAlpha(effects.outlineColor.a * placed.color.a) * tint;
            // Eight quads for each glyph. An outline of 2 moves a diagonal copy by about 1.41 on
            // each axis, which is again 2 pixels away.
            for (const glm::vec2 direction : kRing) {
                batches.add(placed, direction * effects.outline, ring.packed());
            }
        }
        batches.flush(list, key, shader);
    }
    for (const PlacedGlyph& placed : layout.glyphs) {
        batches.add(placed, {}, (placed.color * tint).packed());
    }
    batches.flush(list, key, shader);
}

} // namespace kelvarra::engine
