#pragma once

#include "map/MapObject.h"

namespace kelvarra {

/// The standard rules on a layout of their own.
class MapSpeed : public MapObject {
public:
    explicit MapSpeed(const MapInfo& info) : MapObject(info) { m_strPositionPath = "Level/Map5/Positions2"; }
};

} // namespace kelvarra
