#include "engine/fog/Fog.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Pictures.h"
#include "engine/world/DeclareComponent.h"
#include "engine/world/Object.h"

#include <algorithm>

namespace kelvarra::engine {
namespace {

FogSystem& fogSystem() {
    return Engine::current().service<FogSystem>();
}

glm::vec2 level(const glm::vec3& point) {
    return {point.x, point.z};
}

/// Fog thinner than this lets a hider show.
constexpr float kSeenFrom = 0.5F;

} // namespace

void FogRevealer::OnEnable() {
    fogSystem().revealers.push_back(this);
}

void FogRevealer::OnDisable() {
    std::erase(fogSystem().revealers, this);
}

void FogHider::OnEnable() {
    FogSystem& system = fogSystem();
    system.hiders.push_back(this);
    system.newcomers.push_back(this);
}

void FogHider::OnDisable() {
    std::erase(fogSystem().hiders, this);
    std::erase(fogSystem().newcomers, this);
    setHidden(false);
}

void FogHider::setHidden(bool hidden) {
    if (hidden) {
        // Visuals added since the last time are hidden too.
        for (Visual* visual : object().getComponentsInChildren<Visual>(Search::InactiveToo)) {
            if (visual->enabled()) {
                visual->setEnabled(false);
                m_turnedOff.emplace_back(visual);
            }
        }
    } else {
        for (const Handle<Visual>& visual : m_turnedOff) {
            if (visual) {
                visual->setEnabled(true);
            }
        }
        m_turnedOff.clear();
    }
    m_hidden = hidden;
}

void FogOfWar::OnEnable() {
    fogSystem().fogs.push_back(this);
    refresh();
}

void FogOfWar::OnDisable() {
    std::erase(fogSystem().fogs, this);
}

void FogOfWar::OnDestroy() {
    // Destruction comes after the frame is drawn, so no list that is still to be drawn names the texture.
    if (auto* const pictures = Engine::current().findService<Pictures>(); pictures != nullptr && m_picture != nullptr) {
        pictures->release(m_pictureKey);
    }
}

void FogOfWar::refresh() {
    m_grid.reset(center, size);
    for (const FogRevealer* revealer : fogSystem().revealers) {
        if (revealer->team == team) {
            m_grid.reveal(level(revealer->transform().position()) + revealer->offset, revealer->radius,
                          revealer->innerRadius);
        }
    }
    ++m_pictureVersion;
}

FogSystem::FogSystem(Engine& engine) {
    engine.on(Phase::Animation, [this, &engine] {
        m_sinceRefresh += engine.time().realDelta();
        if (m_sinceRefresh >= FogOfWar::kSecondsBetweenUpdates) {
            m_sinceRefresh = 0;
            refresh();
        }
        // What appears in the fog is hidden from its first frame, not from the next refresh; by now the code that
        // made it has set its team.
        for (std::size_t i = 0; i < newcomers.size(); ++i) {
            decide(*newcomers[i]);
        }
        newcomers.clear();
    });
}

void FogSystem::refresh() {
    for (FogOfWar* fog : fogs) {
        fog->refresh();
    }
    for (std::size_t i = 0; i < hiders.size(); ++i) {
        decide(*hiders[i]);
    }
}

void FogSystem::decide(FogHider& hider) const {
    const auto judge = std::find_if(fogs.begin(), fogs.end(), [&](FogOfWar* fog) { return fog->team == hider.team; });
    const bool inFog =
        judge != fogs.end() && (*judge)->grid().visibility(level(hider.transform().position())) < kSeenFrom;
    const bool hide = hider.forceHide || inFog;
    if (hide != hider.hidden()) {
        hider.setHidden(hide);
    }
}

void declareFogTypes() {
    declareComponent<FogRevealer>("FogRevealer")
        .field("team", &FogRevealer::team)
        .field("radius", &FogRevealer::radius)
        .field("innerRadius", &FogRevealer::innerRadius)
        .field("offset", &FogRevealer::offset);
    declareComponent<FogHider>("FogHider")
        .field("team", &FogHider::team)
        .field("forceHide", &FogHider::forceHide)
        .property("hidden", &FogHider::hidden);
    declareComponent<FogOfWar, Visual>("FogOfWar")
        .field("team", &FogOfWar::team)
        .field("center", &FogOfWar::center)
        .field("size", &FogOfWar::size)
        .field("groundHeight", &FogOfWar::groundHeight)
        .method("refresh", &FogOfWar::refresh);
}

} // namespace kelvarra::engine

namespace kelvarra::engine {

void FogOfWar::draw(RenderContext& context) {
    // The fog belongs to the camera it is on; the minimap's camera has a fog of its own.
    if (&context.camera != object().getComponent<Camera>()) {
        return;
    }
    if (m_pictureKey.empty()) {
        m_pictureKey = "engine/fog/" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
    }
    if (m_drawnVersion != m_pictureVersion || m_picture == nullptr) {
        const Image image = m_grid.image(color);
        m_picture = context.pictures.fromImage(m_pictureKey, image);
        findFoggedTiles(image);
        m_drawnVersion = m_pictureVersion;
    }
    if (m_picture == nullptr) {
        return;
    }
    // Each row of tiles draws its runs of fogged tiles, each run a quad of the picture's part that it covers.
    const SortKey key = sortKey(context, {center.x, groundHeight, center.y});
    for (int row = 0; row < m_tiles.y; ++row) {
        for (int column = 0; column < m_tiles.x;) {
            if (!m_fogged[static_cast<std::size_t>(row) * m_tiles.x + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < m_tiles.x && m_fogged[static_cast<std::size_t>(row) * m_tiles.x + column]) {
                ++column;
            }
            addPart(context, key, glm::vec2(first, row) / glm::vec2(m_tiles),
                    glm::vec2(column, row + 1) / glm::vec2(m_tiles));
        }
    }
}

void FogOfWar::findFoggedTiles(const Image& image) {
    m_tiles = (glm::ivec2(image.width, image.height) + kTile - 1) / kTile;
    m_fogged.assign(static_cast<std::size_t>(m_tiles.x) * m_tiles.y, false);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] == 0) {
                continue;
            }
            // A fogged cell shows in its own tile and, filtered, in the tiles beside it.
            for (int ty = std::max(0, (y - 1) / kTile); ty <= std::min(m_tiles.y - 1, (y + 1) / kTile); ++ty) {
                for (int tx = std::max(0, (x - 1) / kTile); tx <= std::min(m_tiles.x - 1, (x + 1) / kTile); ++tx) {
                    m_fogged[static_cast<std::size_t>(ty) * m_tiles.x + tx] = true;
                }
            }
        }
    }
}

/// The part of the fog between picture fractions `from` and `to` (from the top left, as the picture's rows go).
void FogOfWar::addPart(RenderContext& context, const SortKey& key, glm::vec2 from, glm::vec2 to) const {
    // The picture's top row lies at the far edge (largest z), its left column at the smallest x.
    const auto ground = [&](glm::vec2 fraction) {
        return context.toPixels(glm::vec3(center.x - size.x * 0.5F + fraction.x * size.x, groundHeight,
                                          center.y + size.y * 0.5F - fraction.y * size.y));
    };
    // Corners from the far left, clockwise as seen from above and in front.
    const glm::vec2 uvs[4] = {from, {to.x, from.y}, to, {from.x, to.y}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i] = {ground(uvs[i]), uvs[i], 0xffffffffU};
    }
    context.list.addQuad(key, m_picture->texture, effectiveShader(), quad);
}

} // namespace kelvarra::engine
