/*
 * Checks what the stage makes and measures for the battle, using a live `ViewBattle`. One test
 * places units of several kinds and looks at the view each received; the other builds a bare world
 * object and asks the stage for its bounds and a new sprite colour. Both reach the stage through
 * `m_battle`, which the fixture creates before the test body runs.
 */
#include "engine/render/MeshVisual.h"
#include "engine/render/SpriteVisual.h"
#include "engine/world/Object.h"
#include "view/ViewArena.h"
#include "view/buffs/BuffController.h"
#include "view/units/MagicController.h"
#include "view/units/SoldierController.h"

namespace kelvarra::test {
namespace {

class ViewStages : public ViewArena {};

TEST_F(ViewStages, EachKindGetsItsViewAndOnlyFightersShowTheirBuffs) {
    // Row 2 and the crystal's row share type 2 and differ only in id, yet they are expected to get
    // different views.
    start({{.id = 1}, {.id = 2, .type = 2}, {.id = kCrystalUnitId, .type = 2}, {.id = 3, .type = 3, .skills = {{}}}});
    const auto kindOf = [](const BattleUnitObject& unit) {
        if (!unit.m_viewController) {
            return std::string("none");
        }
        // `typeid` needs the dereferenced object to give the actual class; on the pointer it would
        // give the declared one. The name's spelling depends on the compiler, so the checks search
        // within it.
        const UnitView& view = *unit.m_viewController;
        return std::string(typeid(view).name());
    };
    BattleUnitObject& soldier = place(1, 1);
    EXPECT_NE(kindOf(soldier).find("SoldierController"), std::string::npos);
    EXPECT_NE(soldier.m_viewObject->getComponent<BuffController>(), nullptr);
    EXPECT_EQ(soldier.m_viewObject->name(), soldier.m_unitBase->m_unitName);
    EXPECT_NE(kindOf(place(1, 2)).find("BuildingController"), std::string::npos);
    EXPECT_NE(kindOf(place(1, kCrystalUnitId)).find("CrystalController"), std::string::npos);
    BattleUnitObject& magic = place(1, 3);
    EXPECT_NE(kindOf(magic).find("MagicController"), std::string::npos);
    EXPECT_EQ(magic.m_viewObject->getComponent<BuffController>(), nullptr);
    // A kind without a view, such as a plain tower, has its object and no view to tell.
    BattleUnitObject& tower = place(1, 1);
    // `place` has already made this unit as a soldier, so the type is changed afterwards and the
    // stage is asked again directly.
    tower.m_type = CardType::Tower;
    EXPECT_EQ(m_battle->stage().createUnitView("Prefabs/unit", tower), nullptr);
    EXPECT_EQ(tower.m_viewObject->getComponent<UnitController>(), nullptr);
    EXPECT_NO_THROW(tower.OnSkillStart({}, nullptr, nullptr));
}

TEST_F(ViewStages, ColoursSpritesAndMeasuresWhatIsDrawn) {
    engine::Object& ground = engine::Object::create("ground");
    ground.transform().setPosition({1, 0, 2});
    auto& sheet = ground.addComponent<engine::MeshVisual>();
    sheet.shape = engine::MeshShape::Plane;
    sheet.size = {4, 6};
    // The plane's two sizes lie along x and z: {4, 6} gives x = 4 and z = 6, centred on the
    // object's position.
    const BattleStage::Bounds bounds = m_battle->stage().drawnBounds(ground);
    EXPECT_EQ(bounds.center, glm::vec3(1, 0, 2));
    EXPECT_EQ(bounds.size.x, 4);
    EXPECT_EQ(bounds.size.z, 6);
    EXPECT_EQ(m_battle->stage().drawnBounds(engine::Object::create("empty")).size, glm::vec3(0));

    auto& sprite = ground.addComponent<engine::SpriteVisual>();
    m_battle->stage().setSpriteColor(ground, {0.5F, 0.25F, 1});
    // The colour passed in has three parts, and the sprite ends with alpha 1. The values are exact
    // in binary, so plain equality holds.
    EXPECT_EQ(sprite.color, (engine::Color{0.5F, 0.25F, 1, 1}));
}

} // namespace
} // namespace kelvarra::test
