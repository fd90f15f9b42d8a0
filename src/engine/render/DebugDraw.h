#pragma once

#include "engine/render/Color.h"

#include <glm/vec3.hpp>

#include <vector>

namespace kelvarra::engine {

class Engine;
struct RenderContext;

/// Lines and shapes drawn over the world of every camera, for one frame or for a time: to see what code thinks.
class DebugDraw {
public:
    /// Draws over each camera's world once the renderer exists.
    explicit DebugDraw(Engine& engine);

    /// `seconds` of scaled time; 0 draws it in the next frame only.
    void line(const glm::vec3& from, const glm::vec3& to, Color colour = Color::white(), float seconds = 0);
    /// The edges of a box of `size` around `centre`, level.
    void wireBox(const glm::vec3& centre, const glm::vec3& size, Color colour = Color::white(), float seconds = 0);
    /// A circle around `centre` in the plane across `normal`.
    void circle(const glm::vec3& centre, float radius, const glm::vec3& normal = {0, 1, 0},
                Color colour = Color::white(), float seconds = 0);

    /// The lines waiting to be drawn.
    std::size_t count() const { return m_lines.size(); }

    /// Line width in pixels.
    float width = 2;

private:
    struct Line {
        glm::vec3 from;
        glm::vec3 to;
        std::uint32_t colour;
        double until;
        std::int64_t drawnInFrame;
    };

    void draw(RenderContext& context);

    Engine& m_engine;
    std::vector<Line> m_lines;
};

} // namespace kelvarra::engine
