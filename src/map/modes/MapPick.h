#pragma once

#include "map/MapObject.h"

namespace kelvarra {

/// A duel among treasures that keep coming back. Only a hero's death ends it.
class MapPick : public MapObject {
public:
    explicit MapPick(const MapInfo& info);

    void OnBattleInit() override;
    void OnBattleInited() override { addNeutralTroop(); }
    void OnLogic() override { respawnTreasures(); }
    bool IsHeroEnableStrength() const override { return false; }
    PickCheckResult CanPickupTreasure(UnitTreasure& treasure, Player& player) override;
};

} // namespace kelvarra
