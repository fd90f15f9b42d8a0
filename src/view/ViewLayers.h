#pragma once

namespace kelvarra {

/// The layers that the battle's views use.
struct ViewLayer {
    /// The ground, at which the camera, the placement and drags cast their rays.
    static constexpr int Ground = 9;
    static constexpr unsigned GroundMask = 1U << Ground;
    /// Parked and spent objects, which no camera shows.
    static constexpr int Parked = 14;
    /// Shown skeletons, effects and bullets.
    static constexpr int Shown = 15;
};

} // namespace kelvarra
