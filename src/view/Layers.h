#pragma once

#include <cstdint>

namespace kelvarra::layers {

/// The ground that placement, camera and spike rays hit.
inline constexpr int kGround = 9;
inline constexpr std::uint32_t kGroundMask = 1U << kGround;
/// Parked and spent objects.
inline constexpr int kParked = 14;
/// Shown unit figures, effects and bullets.
inline constexpr int kUnits = 15;

} // namespace kelvarra::layers
