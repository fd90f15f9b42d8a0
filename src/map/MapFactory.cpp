/*
 * Picks the class that runs a battle's map, from the room type first and then the description's
 * `Catalog`.
 */
#include "map/MapFactory.h"

#include "battle/Required.h"
#include "map/MapCatalog.h"
#include "map/modes/Map3V3.h"
#include "map/modes/MapFace2Face.h"
#include "map/modes/MapNavHelp.h"
#include "map/modes/MapPick.h"
#include "map/modes/MapSpeed.h"
#include "map/modes/MapTD.h"
#include "net/NetPacket.pb.h"

namespace kelvarra {

std::unique_ptr<MapObject> makeMap(Packet::RoomType roomType, const std::shared_ptr<MapInfo>& info) {
    const MapInfo& description = required(info, "the map's description");
    // Decided before `Catalog` is read, so a team room gets `Map3V3` even if its description says
    // tutorial.
    if (roomType != Packet::ROOM_SINGLE) {
        return std::make_unique<Map3V3>(description);
    }
    switch (description.Catalog) {
    case MapCatalog::kSpeed:
        return std::make_unique<MapSpeed>(description);
    case MapCatalog::kTowerDefence:
        // Takes the shared pointer, not just a reference, as `MapFace2Face` does: both run on the
        // description's schedules.
        return std::make_unique<MapTD>(info);
    case MapCatalog::kPick:
        return std::make_unique<MapPick>(description);
    case MapCatalog::kFaceToFace:
        return std::make_unique<MapFace2Face>(info);
    case MapCatalog::kTutorial:
        return std::make_unique<MapNavHelp>(description);
    default:
        // Covers `kStandard`, `kBareTowers` and unknown values; `MapObject` tells them apart
        // itself.
        return std::make_unique<MapObject>(description);
    }
}

} // namespace kelvarra
