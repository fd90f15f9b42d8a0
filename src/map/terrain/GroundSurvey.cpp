/*
 * Rates a cell by casting a ray down at its centre and, if that ground will do, at its four
 * corners, then stores the result in the node.
 */
#include "map/terrain/GroundSurvey.h"

#include "engine/world/Object.h"
#include "map/terrain/GroundLayers.h"
#include "map/terrain/Terrain.h"

#include <cmath>

namespace kelvarra {
namespace {

constexpr float kSurveyHeight = 10;
/// The cosine of the steepest walkable slope.
constexpr double kSteepestSlope = 0.7;
constexpr double kHighestStep = 0.2;

std::optional<engine::RayHit> surveyAt(const glm::vec3& point) {
    constexpr engine::LayerMask kLayers = 1U << kGroundLayer | 1U << kLevelGroundLayer;
    return castDown(point + glm::vec3(0, kSurveyHeight, 0), kLayers);
}

/// A corner that hangs over nothing does not count.
bool hasEvenCorners(const glm::vec3& centre, float radius, float height) {
    for (const glm::vec3& corner : {glm::vec3(1, 0, 1), {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}}) {
        const auto hit = surveyAt(centre + corner * radius);
        // Rays start 10 above the cell, so a distance of 9.9 means ground at 0.1. Against a corner
        // at 0.35 the step is 0.25, more than 0.2, and the cell fails.
        if (hit && std::abs(height - (kSurveyHeight - hit->distance)) > kHighestStep) {
            return false;
        }
    }
    return true;
}

bool isWalkableGround(const engine::RayHit& hit, const glm::vec3& centre, float radius) {
    if (hit.collider->object().layer() == kLevelGroundLayer) {
        // Level ground skips the slope test, and its corners are compared with the node's own
        // height, not with the height hit.
        return hasEvenCorners(centre, radius, 0);
    }
    return hit.normal.y >= kSteepestSlope && hasEvenCorners(centre, radius, kSurveyHeight - hit.distance);
}

} // namespace

void surveyCell(Node& node, float radius) {
    const glm::vec3 centre = node.worldPosition.ToVector3();
    const auto hit = surveyAt(centre);
    node.buildable = true;
    node.walkable = hit && isWalkableGround(*hit, centre, radius);
    // Only ground that was hit and rejected gets the penalty; a cell over nothing is unwalkable
    // with a penalty of 0.
    node.movementPenalty = hit && !node.walkable ? Terrain::kBlockedPenalty : 0;
}

} // namespace kelvarra
