/*
 * Checks how dragging a finger moves the battle camera, and who may claim a drag before the camera
 * does. A drag goes to the hand while it has a card selected, is refused if it begins in a
 * forbidden area, and otherwise moves the camera so that the grabbed ground stays under the
 * finger. The camera's move shows after a frame has run, so the tests run one between a drag and
 * its check. The last tests cover the choice of the main camera and the point reported to the mini
 * map.
 */
#include "view/camera/ScreenDrag.h"

#include "battle/GameData.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Object.h"
#include "support/EngineTest.h"
#include "view/Layers.h"
#include "view/Matchers.h"
#include "view/camera/CameraFollow.h"
#include "view/camera/CameraPorts.h"
#include "view/camera/ResetMainCamera.h"

namespace kelvarra {
namespace {

using test::IsNear;

// The three handlers share one list, so its length counts the calls: a begin, one drag and an end
// make 3.
struct RecordingHand : HandDrag {
    bool selected = false;
    std::vector<glm::vec2> drags;

    bool takesDrag() const override { return selected; }
    void OnBeginDrag(const glm::vec2& pointer) override { drags.push_back(pointer); }
    void OnDrag(const glm::vec2& pointer) override { drags.push_back(pointer); }
    void OnEndDrag(const glm::vec2& pointer) override { drags.push_back(pointer); }
};

// Keeps each reported centre, so that a test can check both how often and where the mini map was
// set.
struct RecordingMiniMap : MiniMapCenter {
    std::vector<glm::vec3> centers;

    void SetCenter(const glm::vec3& groundPoint) override { centers.push_back(groundPoint); }
};

/// The battle camera, pitched 40° over a wide ground.
class ScreenDragTest : public test::EngineTest {
protected:
    ScreenDragTest() {
        GameData::g_v2MapCenter = {0, 0};
        GameData::g_v2MapSize = {100, 100};
        m_cameraObject.setTag("MainCamera");
        // The camera component and its tag are in place before Init, and groundUnder needs them
        // too, since it looks for the main camera.
        m_cameraObject.transform().setEulerAngles({40, 0, 0});
        m_cameraObject.addComponent<engine::Camera>();
        m_follow.Init();
        m_follow.m_miniMap = &m_miniMap;
        m_cameraObject.transform().setPosition({0, 15, -17});
        engine::Object& ground = engine::Object::create("ground");
        ground.setLayer(layers::kGround);
        // The upper face of this box of thickness 1 lies at height 0, so points found on the
        // ground have y = 0.
        ground.transform().setPosition({0, -0.5F, 0});
        ground.addComponent<engine::BoxCollider>().size = {200, 1, 200};
        m_drag.m_hand = &m_hand;
    }
    // The move orders are static, so an unfinished drag would otherwise push the camera of the
    // next test.
    ~ScreenDragTest() override { GameData::g_v3CameraMoveDirection = GameData::g_v3CameraMoveTo = {}; }

    /// The ground point under a screen position, through the camera as it stands.
    static glm::vec3 groundUnder(const glm::vec2& screen) {
        // The hit is used without a check, so the ray must meet the ground. The box, 200 wide
        // under a camera pitched down, sees to that for the screen points used here.
        const engine::Ray ray = engine::Camera::main()->screenRay(screen);
        return ray.at(engine::physics().raycast(ray)->distance);
    }

    // The order of declaration matters: the camera object must exist before the follower is added
    // to it.
    engine::Object& m_cameraObject = engine::Object::create("Main Camera");
    CameraFollow& m_follow = m_cameraObject.addComponent<CameraFollow>();
    RecordingMiniMap m_miniMap;
    RecordingHand m_hand;
    ScreenDrag& m_drag = engine::Object::create("Panel").addComponent<ScreenDrag>();
};

TEST_F(ScreenDragTest, TheGroundPointUnderTheFingerAtTheStartStaysUnderIt) {
    EXPECT_EQ(engine::Camera::main()->orthographicSize, 4);
    const glm::vec2 start{900, 500};
    const glm::vec3 grabbed = groundUnder(start);
    m_drag.OnBeginDrag(start);
    // Both fingers are compared with the point grabbed at the start, so an error in the first move
    // would still show after the second.
    for (const glm::vec2 finger : {glm::vec2(950, 520), glm::vec2(1100, 400)}) {
        m_drag.OnDrag(finger);
        runFrames(1);
        EXPECT_THAT(groundUnder(finger), IsNear(glm::vec3(grabbed.x, 0, grabbed.z)));
    }
    const glm::vec3 place = m_cameraObject.transform().position();
    // A frame without a drag event must not repeat the last move, though the finger is still down.
    runFrames(1);
    EXPECT_EQ(m_cameraObject.transform().position(), place) << "no drag event, no move";
    m_drag.OnEndDrag({1100, 400});
    EXPECT_FALSE(m_drag.m_bDraging);
}

TEST_F(ScreenDragTest, ASelectedCardTakesEveryDragAndTheCameraStays) {
    // The hand is asked first, so with a card selected the camera's own drag never begins and
    // m_bDraging stays false.
    m_hand.selected = true;
    const glm::vec3 place = m_cameraObject.transform().position();
    m_drag.OnBeginDrag({900, 500});
    m_drag.OnDrag({1000, 500});
    runFrames(1);
    m_drag.OnEndDrag({1000, 500});
    EXPECT_EQ(m_hand.drags.size(), 3U);
    EXPECT_EQ(m_cameraObject.transform().position(), place);
    EXPECT_FALSE(m_drag.m_bDraging);
}

TEST_F(ScreenDragTest, ADragThatBeginsInTheNoDragAreaMovesNothingEvenWhenItLeavesIt) {
    engine::Object& canvas = engine::Object::create("Canvas");
    canvas.addComponent<engine::UiCanvas>();
    canvas.addComponent<engine::UiRect>().stretch();
    engine::Object& forbidden = engine::Object::create("forbidDrag", &canvas);
    auto& rect = forbidden.addComponent<engine::UiRect>();
    rect.pivot = {1, 1};
    // Anchored and pivoted at the upper right corner, the area covers x from 1520 to 1920 and y
    // from 780 to 1080 on a screen of 1920 × 1080.
    rect.setFixed({1, 1}, {400, 300});
    m_drag.forbidInDrag = forbidden;
    ASSERT_TRUE(rect.containsScreenPoint({1800, 1000}));

    const glm::vec3 place = m_cameraObject.transform().position();
    m_drag.onPointer(engine::PointerEventKind::DragBegin, {.position = {1800, 1000}});
    // This point is outside the area, but no drag was started, so there is none to continue.
    m_drag.onPointer(engine::PointerEventKind::Drag, {.position = {900, 500}});
    runFrames(1);
    EXPECT_FALSE(m_drag.m_bDraging);
    EXPECT_EQ(m_cameraObject.transform().position(), place);

    m_drag.onPointer(engine::PointerEventKind::DragBegin, {.position = {900, 500}});
    EXPECT_TRUE(m_drag.m_bDraging) << "outside it a drag starts";
}

TEST_F(ScreenDragTest, AResetCameraBecomesMainOnlyWhereThereIsNone) {
    engine::Object& second = engine::Object::create("Second Camera");
    second.addComponent<engine::Camera>();
    // The component decides as it is added, with no frame in between, and looks for a main camera
    // at that moment.
    second.addComponent<ResetMainCamera>();
    EXPECT_EQ(second.tag(), "") << "the battle camera is main already";

    // Taking the tag away leaves the world without a main camera; the second one decided earlier
    // and stays untagged.
    m_cameraObject.setTag("");
    engine::Object& third = engine::Object::create("Third Camera");
    third.addComponent<engine::Camera>();
    third.addComponent<ResetMainCamera>();
    EXPECT_EQ(third.tag(), "MainCamera");
}

TEST_F(ScreenDragTest, TheMiniMapLearnsTheGroundPointUnderTheScreensCentre) {
    runFrames(1);
    ASSERT_EQ(m_miniMap.centers.size(), 1U);
    // The point (960, 540) is the middle of a screen of 1920 × 1080.
    EXPECT_THAT(m_miniMap.centers.back(), IsNear(glm::vec3(groundUnder({960, 540}).x, 0, groundUnder({960, 540}).z)));
    EXPECT_NEAR(m_miniMap.centers.back().y, 0, 1e-3);
}

} // namespace
} // namespace kelvarra
