/*
 * Collects debug lines in world space and draws them until their time runs out. Boxes and circles
 * are broken down into single lines, which wait in one list; the renderer's callback draws that
 * list and stamps each line with the frame, and the handler for the draw phase uses the stamp to
 * remove what has expired.
 */
#include "engine/render/DebugDraw.h"

#include "engine/core/Engine.h"
#include "engine/render/Quads.h"
#include "engine/render/Renderer.h"
#include "engine/world/Geometry.h"

#include <limits>
#include <numbers>

namespace kelvarra::engine {
namespace {

constexpr int kCircleSegments = 32;

} // namespace

DebugDraw::DebugDraw(Engine& engine) : m_engine(engine) {
    // Both callbacks capture `this`, so the object must neither move nor die while they can still
    // run.
    engine.service<Renderer>().addWorldDrawer([this](RenderContext& context) { draw(context); });
    // After the frame's drawing, whatever has run out goes: once drawn, or in any case a frame later, so that lines
    // that no camera showed do not pile up.
    engine.on(Phase::Draw, [this] {
        const double now = m_engine.time().now();
        const std::int64_t frame = m_engine.time().frame();
        std::erase_if(m_lines, [&](const Line& line) {
            // A line added at time 10 for 0 seconds goes in the frame that draws it. Undrawn, it
            // survives that frame and goes once the clock has passed 10.
            return line.until < now || (line.drawnInFrame == frame && line.until <= now);
        });
    });
}

void DebugDraw::line(const glm::vec3& from, const glm::vec3& to, Color colour, float seconds) {
    // The -1 marks a line that has not been drawn yet.
    m_lines.push_back({from, to, colour.packed(), m_engine.time().now() + seconds, -1});
}

void DebugDraw::wireBox(const glm::vec3& centre, const glm::vec3& size, Color colour, float seconds) {
    const glm::vec3 half = size / 2.0F;
    // Each bit picks a side on one axis: 5 is +x, -y, +z.
    const auto corner = [&](int bits) {
        return centre + glm::vec3((bits & 1) != 0 ? half.x : -half.x, (bits & 2) != 0 ? half.y : -half.y,
                                  (bits & 4) != 0 ? half.z : -half.z);
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Drawing only from a clear bit to a set one yields each of the 12 edges once. Corner
            // 0 starts three, corner 7 none.
            if ((bits & axis) == 0) {
                line(corner(bits), corner(bits | axis), colour, seconds);
            }
        }
    }
}

void DebugDraw::circle(const glm::vec3& centre, float radius, const glm::vec3& normal, Color colour, float seconds) {
    // The up direction must not be parallel to the normal, so a nearly vertical one switches to
    // forward. The 0.9 presumes a normal of unit length.
    const glm::quat turn = lookRotation(normal, std::abs(normal.y) > 0.9F ? kForward : kUp);
    glm::vec3 previous = centre + turn * glm::vec3(radius, 0, 0);
    // The last step reaches the full turn and so closes the circle.
    for (int i = 1; i <= kCircleSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
        const glm::vec3 next = centre + turn * glm::vec3(std::cos(angle) * radius, std::sin(angle) * radius, 0);
        line(previous, next, colour, seconds);
        previous = next;
    }
}

// Removes nothing itself, so that every call within a frame finds the same lines.
void DebugDraw::draw(RenderContext& context) {
    const SortKey key{context.pass, SortingLayer::Overlay, std::numeric_limits<std::int32_t>::max()};
    const std::int64_t frame = m_engine.time().frame();
    for (Line& line : m_lines) {
        addPixelLine(context.list, key, context.toPixels(line.from), context.toPixels(line.to), width, line.colour);
        line.drawnInFrame = frame;
    }
}

} // namespace kelvarra::engine
