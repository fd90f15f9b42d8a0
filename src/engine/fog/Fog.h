#pragma once

#include "engine/fog/FogGrid.h"
#include "engine/render/Visual.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace kelvarra::engine {

class Engine;
struct Picture;

/// Clears the fog of its team around its object.
class FogRevealer final : public Component {
public:
    int team = 0;
    float radius = 5;
    /// The share of the radius that is fully clear; beyond it the fog thickens to the rim.
    float innerRadius = 0.8F;
    /// From the object's position, in x and z.
    glm::vec2 offset{0};

    void OnEnable() override;
    void OnDisable() override;
};

/// Hides the visuals of its object and those below it wherever the fog of `team` covers it, or always with
/// `forceHide`. What it turned off it turns on again, and nothing else.
class FogHider final : public Component {
public:
    /// The team whose fog decides: the team of whoever looks.
    int team = 0;
    bool forceHide = false;

    bool hidden() const { return m_hidden; }
    /// Hides or shows the visuals now.
    void setHidden(bool hidden);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_hidden = false;
    std::vector<Handle<Visual>> m_turnedOff;
};

/// The fog over the ground as one team sees it, drawn by the camera it is on. It follows the revealers a few times a
/// second, not every frame.
class FogOfWar final : public Visual {
public:
    static constexpr float kSecondsBetweenUpdates = 0.2F;

    int team = 0;
    /// In x and z.
    glm::vec2 center{0};
    glm::vec2 size{64, 64};
    float groundHeight = 0;
    // `color` of the visual is the colour of the fog.

    FogOfWar() {
        sortingLayer = SortingLayer::Fog;
        color = {0, 0, 0, 0.6F};
    }

    /// Recounts what the team sees from its revealers now, and hides and shows the hiders it decides for.
    void refresh();
    const FogGrid& grid() const { return m_grid; }

    void draw(RenderContext& context) override;

    void OnEnable() override;
    void OnDisable() override;
    /// Releases the picture of the grid.
    void OnDestroy() override;

private:
    void findFoggedTiles(const Image& image);
    void addPart(RenderContext& context, const SortKey& key, glm::vec2 from, glm::vec2 to) const;

    FogGrid m_grid;
    /// Counts up to each picture made from the grid, so that a new one replaces the old.
    int m_pictureVersion = 0;
    int m_drawnVersion = -1;
    std::string m_pictureKey;
    const Picture* m_picture = nullptr;
    /// For each tile of `kTile` × `kTile` cells, whether any fog can show in it: a clear tile, with the cells round it
    /// clear too (filtering reaches that far), is not drawn.
    static constexpr int kTile = 4;
    glm::ivec2 m_tiles{0};
    std::vector<bool> m_fogged;
};

/// Keeps the fogs, revealers and hiders of an engine and refreshes them together in the animation phase.
class FogSystem {
public:
    explicit FogSystem(Engine& engine);

    /// Refreshes every fog and hider now.
    void refresh();
    /// Hides or shows one hider by the fog of its team as it was last refreshed.
    void decide(FogHider& hider) const;

    std::vector<FogRevealer*> revealers;
    std::vector<FogHider*> hiders;
    /// Enabled since the last animation phase, to be decided in the next.
    std::vector<FogHider*> newcomers;
    std::vector<FogOfWar*> fogs;

private:
    float m_sinceRefresh = 0;
};

/// Declares the three components.
void declareFogTypes();

} // namespace kelvarra::engine
