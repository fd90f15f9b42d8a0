#include "app/services/SimpleLoader.h"
#include "battle/GameData.h"
#include "engine/render/Camera.h"
#include "engine/world/Object.h"
#include "support/ScreenTest.h"
#include "view/ViewStage.h"

namespace kelvarra::test {
namespace {

/// The first arena of the packed content, seen from above at a distance, with its poison ring drawn in.
class PoisonRingPicture : public ScreenTest {
protected:
    void SetUp() override {
        readPackedContent();
        ScreenTest::SetUp();
        installViews(m_engine);
        engine::Object& object = engine::Object::create("Main Camera");
        object.setTag("MainCamera");
        object.transform().setPosition({0, 24, -28});
        object.transform().setEulerAngles({40, 0, 0});
        object.addComponent<engine::Camera>().orthographicSize = 9;
        ASSERT_NE(SimpleLoader::InstantiateObject("Level/Map1/MapLevel1"), nullptr);
    }
    void TearDown() override {
        GameData::g_fixPoisonRing = Fix64::Zero;
        GameData::g_fixGameLogicTime = Fix64::Zero;
        ScreenTest::TearDown();
    }

    /// How far the ground at `ground` is tinted towards the ring's violet: blue and red over green.
    glm::ivec2 tint(const glm::vec3& ground) {
        const glm::ivec4 colour = pixel(glm::ivec2(engine::Camera::main()->worldToScreen(ground)));
        return {colour.b - colour.g, colour.r - colour.g};
    }
};

TEST_F(PoisonRingPicture, TheGroundBeyondTheRingTurnsViolet) {
    GameData::g_fixPoisonRing = 8;
    GameData::g_fixGameLogicTime = Fix64(5);
    runFrames(20);
    SCOPED_TRACE(savePicture("poison-ring"));
    // Inside, the meadow is green; outside, off the paths as well, violet shows through.
    const glm::ivec2 inside = tint({4, 0, 3});
    const glm::ivec2 outside = tint({11, 0, 4});
    EXPECT_LT(inside.x, 0);
    EXPECT_GT(outside.x, inside.x + 40);
    EXPECT_GT(outside.y, inside.y + 20);
}

} // namespace
} // namespace kelvarra::test
