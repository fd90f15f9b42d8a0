#pragma once

#include "battle/KnownIds.h"

namespace kelvarra {

/// The values of `MapInfo::Catalog` that mean something. Any other is a standard battle without the draw button.
struct MapCatalog {
    static constexpr int kStandard = 0;
    /// A standard battle with no chests on the vacant towers.
    static constexpr int kBareTowers = 1;
    static constexpr int kSpeed = 2;
    static constexpr int kTowerDefence = 3;
    static constexpr int kPick = 4;
    static constexpr int kFaceToFace = kFaceToFaceCatalog;
    static constexpr int kTutorial = 99;
};

} // namespace kelvarra
