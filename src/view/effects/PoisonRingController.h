#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/physics/Physics.h"
#include "engine/world/Component.h"

#include <optional>
#include <vector>

namespace kelvarra {

/// Shows the poison ring that the map's rules shrink: its projector's width follows the radius, and now and then a
/// fume rises on visible ground outside it. Its randomness is the engine's, never the simulation's.
class PoisonRingController : public engine::Component {
public:
    static constexpr int kAttempts = 10;
    static constexpr float kRayLength = 200;
    static constexpr float kFumeSeconds = 10;
    /// Logic seconds until the next try, after a fume and after a frame in which none found a place.
    static constexpr float kAfterFume = 2;
    static constexpr float kAfterFailure = 5;

    engine::Handle<engine::Transform> projTransform;
    std::vector<std::shared_ptr<engine::ObjectTemplate>> fxs;
    /// Logic time of the next try.
    float m_fNext = 0;
    engine::LayerMask mask = 512;
    /// Screen points at which fumes are looked for: the centres of a three by three grid.
    std::vector<glm::vec3> m_list;
    /// Added to the radius for the projector's width.
    float m_fMin = -0.5F;

    void OnCreate() override;
    void OnFrame() override;

private:
    void placeFume(float radius);
    /// The ground under a screen point, when it lies outside the ring.
    std::optional<glm::vec3> outsideRing(const glm::vec2& screen, float radius) const;
};

} // namespace kelvarra
