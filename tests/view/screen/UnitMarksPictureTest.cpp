#include "battle/tables/HitEffect.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "platform/sdl/SdlFonts.h"
#include "support/ScreenTest.h"
#include "view/ViewArena.h"
#include "view/units/VisibleTrigger.h"

#include <algorithm>

namespace kelvarra::test {
namespace {

/// What is drawn over a unit, seen by a camera pitched as the battle's is, into an offscreen window.
class UnitMarksPicture : public ScreenTest {
protected:
    void SetUp() override {
        readPackedContent();
        ScreenTest::SetUp();
        m_engine.provide<engine::FontDevice>(std::make_shared<platform::SdlFonts>());
        installViews(m_engine);
        m_battle = std::make_unique<ViewBattle>();
        engine::Object& object = engine::Object::create("Main Camera");
        object.setTag("MainCamera");
        object.transform().setEulerAngles({40, 0, 0});
        // Looking at the point 1 above the ground's origin, from 12 away.
        const float pitch = glm::radians(40.0F);
        object.transform().setPosition({0, 1 + 12 * std::sin(pitch), -12 * std::cos(pitch)});
        auto& camera = object.addComponent<engine::Camera>();
        camera.orthographicSize = 2.4F;
        camera.background = {0.36F, 0.45F, 0.3F, 1};
    }
    void TearDown() override {
        m_battle.reset();
        ScreenTest::TearDown();
    }

    /// A unit of player 1, 1.2 tall, whose first skill lays on itself a buff with a top-aligned icon.
    BattleUnitObject& buffedTallSoldier(const std::string& icon) {
        m_battle->start(
            {{.id = 1, .skills = {{.stages = {{.catalog = 2, .effects = "[[18,10]]", .overlay = 1, .duration = 3}}}}}},
            {{1, {"footman", {}, {R"({"buff":[")" + icon + R"("],"png":true,"valign":1})"}, {{60, 120}}}}});
        BattleUnitObject& unit = m_battle->placeShown(1, 1, 0, 0);
        const TargetObject aim(&unit, &unit);
        unit.m_normalAttack->getMainTarget().doAction(&aim, nullptr);
        return unit;
    }

    /// Draws a frame without the time moving on, so that only what the test changed changes.
    engine::Image still() {
        ViewBattle::render(1, 0);
        return frame();
    }

    /// The lowest and highest rows, from the bottom, of the pixels that differ clearly between two frames.
    static std::pair<int, int> changedRows(const engine::Image& a, const engine::Image& b) {
        int low = a.height;
        int high = -1;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                if (!near(pixelIn(a, {x, y}), pixelIn(b, {x, y}), 24)) {
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
            }
        }
        return {low, high};
    }

    std::unique_ptr<ViewBattle> m_battle;
};

TEST_F(UnitMarksPicture, TheBuffIconsStandAboveTheHealthBarOfATallUnit) {
    for (const char* icon : {"slow", "rage", "burn"}) {
        SCOPED_TRACE(icon);
        // One battle at a time, with what the scene's unloading does between battles.
        m_battle.reset();
        for (engine::Object* const root : std::vector(engine::world().roots())) {
            if (root->name() != "Main Camera") {
                root->destroyNow();
            }
        }
        m_battle = std::make_unique<ViewBattle>();
        BattleUnitObject& unit = buffedTallSoldier(icon);
        ViewBattle::render(3);
        engine::Object* const iconObject = unit.m_viewObject->find("View/BuffView");
        engine::Object* const bar = unit.m_viewObject->find("View/Canvas/sliderHp");
        ASSERT_NE(iconObject, nullptr);
        ASSERT_NE(bar, nullptr);
        savePicture(std::string("buff-icon-") + icon);
        const engine::Image all = still();
        iconObject->setActive(false);
        const engine::Image withoutIcon = still();
        iconObject->setActive(true);
        bar->setActive(false);
        const engine::Image withoutBar = still();
        bar->setActive(true);

        const auto [iconLow, iconHigh] = changedRows(all, withoutIcon);
        const auto [barLow, barHigh] = changedRows(all, withoutBar);
        ASSERT_GE(iconHigh - iconLow, 8) << "the icon has its picture";
        ASSERT_GE(barHigh, barLow);
        EXPECT_GT(iconLow, barHigh) << "the icon row lies above the bar";
        EXPECT_LT(iconLow - barHigh, 60) << "and close to it";
    }
}

TEST_F(UnitMarksPicture, AChangedAttributeFloatsItsIconBesideTheValue) {
    m_battle->start({{.id = 1}}, {{1, {"footman", {}, {}, {{60, 120}}}}});
    const BattleUnitObject& unit = m_battle->placeShown(1, 1, 0, 0);
    const engine::Image before = still();
    ViewBattle::viewOf(unit).ShowAttributeChange(HitEffect(3, Fix64(-12)));
    // Grown for most of its half second.
    ViewBattle::render(6, 0.05F);
    savePicture("attribute-icon");
    // The icon of a lower attack is a red disc.
    const auto reddish = [](glm::ivec4 colour) { return colour.r > 150 && colour.g < 90 && colour.b < 80; };
    int redBefore = 0;
    int redNow = 0;
    const engine::Image now = frame();
    for (int y = 0; y < now.height; ++y) {
        for (int x = 0; x < now.width; ++x) {
            redBefore += reddish(pixelIn(before, {x, y})) ? 1 : 0;
            redNow += reddish(pixelIn(now, {x, y})) ? 1 : 0;
        }
    }
    EXPECT_GT(redNow, redBefore + 60);
}

TEST_F(UnitMarksPicture, OnlyWhatACameraSeesCountsAsInRender) {
    m_battle->start({{.id = 1}}, {{1, {"footman", {}, {}, {{60, 120}}}}});
    const BattleUnitObject& unit = m_battle->placeShown(1, 1, 0, 0);
    ViewBattle::render(2);
    ASSERT_TRUE(ViewBattle::viewOf(unit).IsUnitInRender());

    // Hidden, and shown again once the camera has turned to somewhere else: it was not seen leaving, and it is not
    // seen now.
    engine::Object& camera = engine::Camera::main()->object();
    const glm::vec3 overUnit = camera.transform().position();
    unit.m_viewObject->setActive(false);
    ViewBattle::render(1);
    camera.transform().setPosition(overUnit + glm::vec3(40, 0, 0));
    unit.m_viewObject->setActive(true);
    ViewBattle::render(2);
    EXPECT_FALSE(ViewBattle::viewOf(unit).IsUnitInRender());
    camera.transform().setPosition(overUnit);
    ViewBattle::render(2);
    EXPECT_TRUE(ViewBattle::viewOf(unit).IsUnitInRender());

    // A particle emitter is seen where its particles are, not everywhere.
    for (const glm::vec3 place : {glm::vec3(0, 0.5F, 0), glm::vec3(40, 0.5F, 0)}) {
        engine::Object& sparks = engine::Object::create("sparks");
        sparks.transform().setPosition(place);
        sparks.addComponent<engine::ParticleEmitter>().play();
        auto& seen = sparks.addComponent<VisibleTrigger>();
        ViewBattle::render(4);
        EXPECT_EQ(seen.bIsVisible, place.x == 0) << place.x;
    }
}

} // namespace
} // namespace kelvarra::test
