// The handlers of the battle screen's buttons.

#include "app/services/AppTools.h"
#include "app/services/SimpleLoader.h"
#include "app/services/settings/XMLManage.h"
#include "battle/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Preferences.h"
#include "engine/world/Object.h"
#include "map/modes/MapNavHelp.h"
#include "net/NetPacket.pb.h"
#include "net/UDPManager.h"
#include "scene/mediator/BattleMediator.h"
#include "scene/ports/BattleScreen.h"

namespace kelvarra {
namespace {

// The click handler compares the current scale with this limit: replay speed steps 1, 2, 3 and
// then back to 1.
constexpr int kFastestReplay = 3;
const char* const kLeaveBattle = "确定要退出战斗吗？";
const char* const kLeaveTutorial = "确定要退出教学吗？";

} // namespace

void BattleMediator::OnClickCloseButton() {
    // The single-mode load comes first and the scene named in the preferences is added to it, so
    // the main scene is the base that the replay list's scene sits on.
    SimpleLoader::LoadScene("mainScene", engine::SceneMode::Single);
    SimpleLoader::LoadScene(engine::service<engine::Preferences>().getString("BattleLogScene"),
                            engine::SceneMode::Additive);
}

void BattleMediator::OnClickPause() {
    GameData::g_bPause = !GameData::g_bPause;
    showPauseImage();
}

void BattleMediator::OnClickFastForward() {
    // The cast drops any fraction, so the next step is a whole number: 2.0 becomes 3, while 3.0
    // fails the comparison and becomes 1.
    const int scale = static_cast<int>(engine::frameTime().scale());
    AppTools::setTimeScale(static_cast<float>(scale < kFastestReplay ? scale + 1 : 1));
    showFastForwardImage();
}

void BattleMediator::OnClickHelp() {
    child("pnlHelp").setActive(true);
    child("pnlHelpTop").setActive(true);
}

void BattleMediator::OnClickCardHelp() {
    BattleScreen::current().showModal(*_root, "prefabs/Canvas/AdventrueCardHelpCanvas",
                                      "HotFix_View.AdventureCardHelpMediator");
}

/// The same button closes the scoreboard again, as does the panel's own close button.
void BattleMediator::OnClickShowDetail() {
    m_battleDetailView->setActive(!m_battleDetailView->active());
}

void BattleMediator::OnClickMusic() {
    const XMLManage& settings = XMLManage::Instance();
    // Any stored text other than "on", an empty one included, counts as off, so a click on an
    // unknown value turns the music on. The setting, the button's picture and the sound itself are
    // then changed from this one flag and stay in step.
    const bool on = settings.getVal("bgm") != "on";
    settings.Change("bgm", on ? "on" : "off");
    BattleScreen::current().setSprite(child("pnlSetup/btnMusic"),
                                      on ? "Images/battle/battle_music_on" : "Images/battle/battle_music_off");
    BattleScreen::current().setMusic(on);
}

void BattleMediator::OnClickEffect() {
    const XMLManage& settings = XMLManage::Instance();
    // Follows the same rule as the music switch, with its own key: whatever is not "on" becomes
    // "on".
    const bool on = settings.getVal("effect") != "on";
    settings.Change("effect", on ? "on" : "off");
    BattleScreen::current().setSprite(child("pnlSetup/btnEffect"),
                                      on ? "Images/battle/battle_effect_on" : "Images/battle/battle_effect_off");
    BattleScreen::current().setSoundEffects(on);
}

void BattleMediator::OnClickSurrenderOnline() {
    // Agreeing only places the command in the shared UDP manager; no scene is changed here.
    // Declining does nothing, and the battle is not paused while the question is open.
    BattleScreen::current().confirm(
        kLeaveBattle, [] { UDPManager::Instance().gameCommand = Packet::Surrender; }, [] {});
}

void BattleMediator::OnClickSurrenderOffline() {
    BattleScreen::current().confirm(
        kLeaveBattle,
        [] {
            // Without the scripts' report the battle is still left as lost.
            BattleScreen::current().saveResult(0, 0, 0, 0, 1);
            // Paused before the lose scene is requested, because that scene is added over the
            // battle scene, which remains loaded beneath it.
            GameData::g_bPause = true;
            SimpleLoader::LoadSceneAsync("BattleLoseScene", nullptr, engine::SceneMode::Additive);
        },
        [] {});
}

void BattleMediator::OnClickTutorialClose() {
    // Unlike the surrender questions, this one stops the game while it is open, so both answers
    // have to clear the flag again.
    GameData::g_bPause = true;
    BattleScreen::current().confirm(
        kLeaveTutorial,
        [] {
            GameData::g_bPause = false;
            // The cast yields null when there is no map or the map is of another kind, and then
            // agreeing merely resumes the game.
            if (auto* const tutorial = dynamic_cast<MapNavHelp*>(GameData::g_map.get())) {
                tutorial->CloseTraining();
            }
        },
        [] { GameData::g_bPause = false; });
}

} // namespace kelvarra
