#pragma once

#include "map/MapObject.h"

namespace kelvarra {

/// The map of a battle: the team map in every room but a single one, where the description's `Catalog` chooses.
std::unique_ptr<MapObject> makeMap(Packet::RoomType roomType, const std::shared_ptr<MapInfo>& info);

} // namespace kelvarra
