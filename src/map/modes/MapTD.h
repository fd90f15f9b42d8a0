#pragma once

#include "map/MapObject.h"

namespace kelvarra {

/// Tower defence: troop 1 holds base 1 against waves from the other bases, and wins when the last of them is gone.
class MapTD : public MapObject {
public:
    explicit MapTD(std::shared_ptr<MapInfo> info);

    void OnBattleInit() override;
    void OnBattleInited() override;
    void OnLogic() override;
    /// Everybody but troop 1 is spread over the bases from 2 on, by `index`.
    FixVector3 GetHeroRespawnPosition(int baseId, int troopId, int index) override;

private:
    /// Its first list of waves loses each as it sets out.
    std::shared_ptr<MapInfo> m_info;
    /// The owner of the waves.
    Player* m_tdPlayer = nullptr;
};

} // namespace kelvarra
