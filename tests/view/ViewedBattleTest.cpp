#include "view/ViewedBattle.h"

#include "battle/GameData.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/world/World.h"
#include "view/units/UnitController.h"

#include <gtest/gtest.h>

namespace kelvarra::test {
namespace {

std::vector<UnitController*> liveViews() {
    return engine::world().findAll<UnitController>();
}

int skeletonsShown() {
    int count = 0;
    for (const UnitController* view : liveViews()) {
        count += view->skeleton() != nullptr ? 1 : 0;
    }
    return count;
}

TEST(ViewedBattles, ShowingTheUnitsChangesNoFrameOfTheBattle) {
    for (const char* name : {"b-standard", "a-team"}) {
        const std::vector<std::string> plain = traceOf(name, false);
        const std::vector<std::string> viewed = traceOf(name, true);
        ASSERT_EQ(viewed.size(), plain.size()) << name;
        for (std::size_t frame = 0; frame < plain.size(); ++frame) {
            ASSERT_EQ(viewed[frame], plain[frame]) << name << " parts at frame " << frame;
        }
    }
}

TEST(ViewedBattles, TheViewsShowFiguresAndGoWithTheirUnits) {
    ViewedBattle battle("b-standard", true);
    int mostFigures = 0;
    while (battle.step()) {
        mostFigures = std::max(mostFigures, skeletonsShown());
    }
    // Both crystals and heroes, and the soldiers of the cards, stood as figures at some time.
    EXPECT_GE(mostFigures, 6);
    // Heroes are the slowest to go, three seconds after their death.
    battle.render(80);
    for (const Player* player : playersOf(GameData::g_troopManager.m_listTroops)) {
        for (const BattleUnitObject* unit : player->m_listUnits) {
            EXPECT_EQ(unit->m_bKilled, !unit->m_viewObject) << unit->m_unitBase->m_unitName;
        }
    }
    for (const engine::Object* root : engine::world().roots()) {
        EXPECT_NE(root->name(), "DieObject");
    }
}

} // namespace
} // namespace kelvarra::test
