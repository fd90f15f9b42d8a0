/*
 * Plays each battle named in the digest list twice, once bare and once with views, and compares
 * the trace blocks frame by frame, so a view that alters the battle is caught at the first frame
 * that differs. Another test steps one viewed battle to its end and checks which units still have
 * a view object. The helpers search the world of engine::world(), so they are called while a
 * ViewedBattle is alive.
 */
#include "view/ViewedBattle.h"

#include "battle/GameData.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/world/World.h"
#include "view/units/UnitController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace kelvarra::test {
namespace {

std::vector<UnitController*> liveViews() {
    return engine::world().findAll<UnitController>();
}

// A view whose skeleton is null adds nothing, so the result can be lower than the number of live
// views.
int skeletonsShown() {
    int count = 0;
    for (const UnitController* view : liveViews()) {
        count += view->skeleton() != nullptr ? 1 : 0;
    }
    return count;
}

/// The check battles, as the list of their digests names them.
std::vector<std::string> checkBattles() {
    std::vector<std::string> names;
    std::ifstream list(KELVARRA_SOURCE_DIR "/tests/battles/digests.txt");
    // The digest is read only to get past it to the name. A list that cannot be opened gives an
    // empty vector.
    for (std::string digest, name; list >> digest >> name;) {
        names.push_back(name);
    }
    return names;
}

class ViewsOfBattle : public testing::TestWithParam<std::string> {};

TEST_P(ViewsOfBattle, ShowingTheUnitsChangesNoFrameOfTheBattle) {
    const std::vector<std::string> plain = traceOf(GetParam(), false);
    const std::vector<std::string> viewed = traceOf(GetParam(), true);
    // Checked first because the loop below indexes both vectors by the frames of the plain one.
    ASSERT_EQ(viewed.size(), plain.size());
    for (std::size_t frame = 0; frame < plain.size(); ++frame) {
        ASSERT_EQ(viewed[frame], plain[frame]) << "the battle parts at frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCheckBattle, ViewsOfBattle, testing::ValuesIn(checkBattles()), [](const auto& battle) {
    std::string name = battle.param;
    // GoogleTest names allow no hyphens: "b-standard" becomes "b_standard".
    std::ranges::replace(name, '-', '_');
    return name;
});

TEST(ViewedBattles, TheViewsShowFiguresAndGoWithTheirUnits) {
    ViewedBattle battle("b-standard", true);
    int mostFigures = 0;
    while (battle.step()) {
        // The highest count is kept because figures go again as their units die.
        mostFigures = std::max(mostFigures, skeletonsShown());
    }
    // Both crystals and heroes, and the soldiers of the cards, stood as figures at some time.
    EXPECT_GE(mostFigures, 6);
    // Heroes are the slowest to go, three seconds after their death.
    battle.render(80);
    // The 80 frames of 0.05 seconds make 4 seconds, past the three a hero needs. The check works
    // both ways: a killed unit must have lost its view object, and a living one must still have
    // it.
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
