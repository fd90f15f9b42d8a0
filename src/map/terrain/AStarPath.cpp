/*
 * Draws a path's look points as raised wire balls joined by lines, for debugging; an empty path
 * draws nothing.
 */
#include "map/terrain/AStarPath.h"

#include "engine/render/DebugDraw.h"

namespace kelvarra {
namespace {

constexpr float kBallHeight = 2;
constexpr float kBallRadius = 0.3F;
constexpr engine::Color kFirstBall{0, 0, 1, 1};
constexpr engine::Color kLastBall{1, 0, 0, 1};
constexpr engine::Color kOtherBall{1, 0.92F, 0.016F, 1};

/// A wire ball: a circle across each axis.
void drawBall(engine::DebugDraw& draw, const glm::vec3& centre, engine::Color colour) {
    for (const glm::vec3& axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)}) {
        draw.circle(centre, kBallRadius, axis, colour);
    }
}

} // namespace

void AStarPath::DrawWithGizmos(engine::DebugDraw& draw) const {
    for (std::size_t i = 0; i < lookPoints.size(); ++i) {
        const glm::vec3 ball = lookPoints[i].ToVector3() + glm::vec3(0, kBallHeight, 0);
        // The first point is tested before the last, so a path of one point is blue. A line takes
        // the colour of the ball it leads to: with three points the lines are yellow, then red.
        const engine::Color colour = i == 0 ? kFirstBall : i + 1 == lookPoints.size() ? kLastBall : kOtherBall;
        drawBall(draw, ball, colour);
        if (i > 0) {
            draw.line(lookPoints[i - 1].ToVector3() + glm::vec3(0, kBallHeight, 0), ball, colour);
        }
    }
}

} // namespace kelvarra
