#pragma once

#include "map/MapObject.h"

#include <array>

namespace kelvarra {

/// Two sides send repeating waves at each other and are dealt cards on a schedule. Troop 1 wins if its crystal stands
/// at the end; heroes do not matter.
class MapFace2Face : public MapObject {
public:
    explicit MapFace2Face(std::shared_ptr<MapInfo> info);

    void OnBattleInit() override;
    void OnBattleInited() override;
    void OnLogic() override;
    void OnHeroDie(UnitHero& /*hero*/) override {}
    ScoreRows GetResult(int value) const override;

    /// The spawn point of unit `i` of a wave: the side's points are taken in turn. Throws MapError without any.
    FixVector3 GetUnitRespawnPosition(int troopId, int i) const;

private:
    struct Side {
        int troopId;
        /// These two are the description's own lists.
        std::vector<MapRespawnList>& waves;
        std::vector<MapCardList>& grants;
        std::vector<FixVector3> spawnPoints;
        Player* player = nullptr;
    };

    static std::size_t sideIndex(int troopId) { return troopId == 1 ? 0 : 1; }

    std::shared_ptr<MapInfo> m_info;
    std::array<Side, 2> m_sides;
};

} // namespace kelvarra
