#pragma once

namespace kelvarra {

// The rows of the tables that have rules of their own.

inline constexpr int kCrystalUnitId = 2001;
inline constexpr int kTowerUnitId = 2002;
inline constexpr int kArsenalTowerUnitId = 2003;

inline constexpr int kHumanHeroId = 3001;
inline constexpr int kOrcHeroId = 3002;
inline constexpr int kDemonHeroId = 3003;

inline constexpr int kChestUnitId = 4001;
inline constexpr int kCardChestUnitId = 4002;
inline constexpr int kSoldierChestUnitId = 4003;
inline constexpr int kEnergyBoxUnitId = 4004;

/// The werewolf's transformation: nothing interrupts it while its caster lives.
inline constexpr int kTransformSkillId = 100;

/// The map mode without heroes, where cards are played anywhere behind the front.
inline constexpr int kFaceToFaceCatalog = 6;

} // namespace kelvarra
