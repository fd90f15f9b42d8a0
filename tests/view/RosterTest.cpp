/*
 * Runs battles on the real card tables to show that the game's content and its views fit together.
 * One test places a caster for each kind of skill controller and collects the kinds that start;
 * the other lets a player take an arsenal and looks at the ghost above it. Both reach the view
 * through the unit that the battle created.
 */
#include "app/services/SimpleLoader.h"
#include "battle/tables/CardManager.h"
#include "battle/units/UnitArsenalTower.h"
#include "engine/world/Object.h"
#include "view/ViewArena.h"
#include "view/skeleton/SkeletonAnimation.h"
#include "view/skills/SkillController.h"

#include <set>

namespace kelvarra::test {
namespace {

class Roster : public ViewArena {
protected:
    void SetUp() override {
        m_battle->start(SimpleLoader::LoadText("Json/basic_cards_unit.json").value(),
                        SimpleLoader::LoadText("Json/basic_cards.json").value());
    }
};

/// The kind's name without the namespace of its class.
std::string kindOf(const SkillController& controller) {
    // Common compilers write a class name into the mangled one after its length, as in
    // 20DoomAttackController. Searching for the length as well keeps a kind from matching a longer
    // name that merely ends in it.
    const std::string mangled = typeid(controller).name();
    for (const std::string& kind : SkillController::kinds()) {
        const std::string bare = kind.substr(SkillController::kNamespace.size());
        if (mangled.find(std::to_string(bare.size()) + bare) != std::string::npos) {
            return bare;
        }
    }
    return mangled;
}

TEST_F(Roster, EveryControllerOfTheGameStartsInABattleWithItsOwnFigures) {
    // The casters of the content and, a little in front of each, a footman of the other side.
    const std::vector<int> casters{612, 618, 636, 638, 641, 646, 648, 302, 303, 304, 305, 3, 11, 14};
    std::vector<BattleUnitObject*> shown;
    for (std::size_t i = 0; i < casters.size(); ++i) {
        // Casters stand 6 apart, from -40 to 38, each with a foe 1.5 to its right. The next caster
        // is 4.5 away from that foe.
        const double x = -40.0 + 6.0 * static_cast<double>(i);
        place(2, 601, x + 1.5, 0);
        shown.push_back(&place(1, casters[i], x, 0));
    }
    std::set<std::string> started;
    // The loop ends early once there are as many kinds as casters, and 400 frames bound it if one
    // never starts. It looks after each frame because a controller may be gone again once its
    // skill ends.
    for (int frame = 0; frame < 400 && started.size() < casters.size(); ++frame) {
        run(1);
        for (const BattleUnitObject* unit : shown) {
            const auto* const view = dynamic_cast<UnitController*>(unit->m_viewController.get());
            if (view != nullptr && view->skillController() != nullptr) {
                started.insert(kindOf(*view->skillController()));
            }
        }
    }
    std::set<std::string> all;
    for (const std::string& kind : SkillController::kinds()) {
        all.insert(kind.substr(SkillController::kNamespace.size()));
    }
    // With 14 casters, the sets are equal only if each kind has been started by at least one of
    // them.
    EXPECT_EQ(started, all);
}

TEST_F(Roster, ATakenArsenalShowsAGhostOfItsSoldierAboveItself) {
    // The cast relies on the table making unit 2003 an arsenal tower.
    auto& tower = static_cast<UnitArsenalTower&>(placeShown(0, 2003, 0, 0));
    UnitController& view = viewOf(tower);
    ASSERT_NE(view.skeleton(), nullptr);
    Player& taker = *GameData::g_troopManager.getTroop(1)->m_listPlayer.front();
    tower.m_currentPlayer = &taker;
    tower.SetPlayer(taker);
    view.SetCard(601);

    // The ghost is found under the card's own name as a child of the tower's view.
    engine::Object* const ghost = view.object().find(CardManager::Instance().getCardById(601)->m_sCardName);
    ASSERT_NE(ghost, nullptr);
    const SkeletonAnimation& figure = *SkeletonAnimation::on(*ghost);
    EXPECT_EQ(figure.skin(), "blue");
    EXPECT_FLOAT_EQ(figure.color().a, 0.5F);
    EXPECT_EQ(figure.currentAnimation(), "stand");
    // One step above the tower's own figure keeps the ghost in front of it.
    EXPECT_EQ(figure.sortingOrder(), view.skeleton()->sortingOrder() + 1);
    EXPECT_FALSE(view.skeleton()->castsShadow());
}

} // namespace
} // namespace kelvarra::test
