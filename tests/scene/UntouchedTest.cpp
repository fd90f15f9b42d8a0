/*
 * Plays one recorded battle twice, plain and with presentation work between its logic frames, and
 * requires the same state after each frame. Presentation drags cards, moves the camera and updates
 * render positions on the same global battle that the logic reads, so a write that leaks into the
 * simulation shows as a differing block. The count of previews shows that the drags really did
 * something.
 */
#include "battle/GameData.h"
#include "battle/units/UnitHero.h"
#include "engine/world/Object.h"
#include "scene/hand/BattleCardUI.h"
#include "trace/HeadlessBattle.h"
#include "trace/Trace.h"
#include "view/camera/CameraFollow.h"

#include <gtest/gtest.h>

namespace kelvarra::test {
namespace {

/// Between logic frames, does what the presentation does while the player drags a card over the battlefield, moves
/// the camera and watches the local hero's prediction.
class Presentation {
public:
    Presentation() : m_slot(engine::Object::create("card").addComponent<BattleCardUI>()) {
        engine::Object& camera = engine::Object::create("Main Camera");
        m_camera = &camera.addComponent<CameraFollow>();
    }

    /// The drags that moved a preview unit.
    int previews = 0;

    void act(int frame) {
        Player& player = *GameData::g_troopManager.m_listTroops.front()->m_listPlayer.front();
        // Without a card or a hero there is nothing to drag, so the whole step is skipped, the
        // camera included.
        if (player.m_listCards.empty() || player.m_hero == nullptr) {
            return;
        }
        const FixVector3& hero = player.m_hero->m_fixv3LogicPosition;
        m_slot.m_player = &player;
        // The frame number cycles through the hand: with four cards, frame 6 drags the card at
        // index 2.
        m_slot.m_cardData = player.m_listCards[static_cast<std::size_t>(frame) % player.m_listCards.size()];
        m_slot.m_bCanDrag = true;
        m_slot.m_nPointerId = 1;
        m_slot.posPoint.point = {hero.x.toFloat() + 1.5F, 0, hero.z.toFloat() - 1};
        // The slots of a replay do not drag; this drags as a live slot would.
        GameData::g_bRplayMode = false;
        m_slot.OnDrag({.pointerId = 1, .position = {frame, frame}});
        m_slot.CheckPositionInRange(hero.x, hero.z);
        // Replay mode must be back on before the next logic frame, or the watched run would differ
        // from the plain one through this flag alone.
        GameData::g_bRplayMode = true;
        previews += m_slot.m_cardData->battleUnitObject != nullptr ? 1 : 0;

        GameData::g_temp_drag = {0.3F, 0, -0.2F};
        GameData::g_v3CameraMoveTo = {static_cast<float>(frame % 7), 0, 1};
        m_pose = m_camera->nextPose(m_pose, 1.0F / 60, frame % 3 == 0 ? 1.0F : 0.0F);
        GameData::g_troopManager.updateRenderPosition(0.5F);
        // The two calls cover a value below 1 and one beyond it.
        GameData::g_troopManager.updateRenderPosition(1.7F);
    }

private:
    BattleCardUI& m_slot;
    CameraFollow* m_camera;
    CameraFollow::Pose m_pose{{0, 10, -8}, 4};
};

std::vector<std::string> traceOf(const char* name, bool withPresentation, int* previews = nullptr) {
    const BattleFile file = BattleFile::read(std::string(KELVARRA_SOURCE_DIR "/tests/battles/") + name + ".json");
    std::vector<std::string> blocks;
    HeadlessBattle battle(file);
    std::optional<Presentation> presentation;
    if (withPresentation) {
        presentation.emplace();
    }
    for (int frame = 0; !battle.isOver() && frame < 900; ++frame) {
        // The presentation acts before the frame's packet is run, and the state is recorded after
        // it, so a disturbance can show in the very same block.
        if (presentation) {
            presentation->act(frame);
        }
        battle.runFrame(*battle.connection().PopFirstPacket());
        blocks.push_back(stateBlock());
    }
    if (previews != nullptr && presentation) {
        *previews = presentation->previews;
    }
    return blocks;
}

TEST(Untouched, DraggingACardMovingTheCameraAndThePredictionChangeNoFrame) {
    const std::vector<std::string> plain = traceOf("b-standard", false);
    int previews = 0;
    const std::vector<std::string> watched = traceOf("b-standard", true, &previews);
    // Equal traces would prove little if no drag had ever made a preview unit.
    EXPECT_GT(previews, 100);
    // Stops the test on unequal lengths, which keeps the index into the second trace within
    // bounds.
    ASSERT_EQ(plain.size(), watched.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        ASSERT_EQ(plain[i], watched[i]) << "frame " << i + 1;
    }
}

} // namespace
} // namespace kelvarra::test
