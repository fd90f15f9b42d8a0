/*
 * Sets up the mediator of a battle and takes it down again. The constructor looks up the canvas's
 * objects, binds the buttons for a replay, an online or an offline battle, and adds the clock, the
 * screen drag and the camera's follower. Notifications then arrive through OnNotification, while
 * BattleFacade passes on the scene's start, frames and removal. GameData::g_stage points at this
 * mediator's own stage, so it has to be cleared before the mediator goes.
 */
#include "scene/mediator/BattleMediator.h"

#include "app/services/GameUtility.h"
#include "app/services/settings/XMLManage.h"
#include "battle/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/notify/Facade.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "net/UDPManager.h"
#include "scene/hud/BattleGameTimeUI.h"
#include "scene/hud/HeadsUp.h"
#include "scene/ports/BattleScreen.h"
#include "view/camera/CameraFollow.h"
#include "view/camera/ScreenDrag.h"

#include <stdexcept>

namespace kelvarra {
namespace {

constexpr int kTargetFrameRate = 60;
/// Offline maps of these ids explain their cards.
constexpr int kFirstAdventureMap = 1;
constexpr int kLastAdventureMap = 9;

std::string onOff(bool on) {
    return on ? "on" : "off";
}

} // namespace

BattleMediator::BattleMediator(engine::Object& root) : engine::Mediator(NAME) {
    // Frames before the start times the length of a frame: 24 frames of 0.125 s count down from 3.
    m_nCountDown = (Fix64(GameData::g_uGameStartFrame) * GameData::g_fixFrameLen).toInt();
    engine::frameTime().setTargetFrameRate(kTargetFrameRate);
    m_openedAt = engine::frameTime().realNow();
    m_openedInFrame = engine::frameTime().frame();
    // The root must be set before the first call of child(), which searches under it.
    _root = root;
    GameData::g_stage = &m_stage;
    m_txtCountDown = child("CountDown/Text");
    m_pnlRespawnTime = child("pnlRespawnTime");
    m_pnlRespawnTime->setActive(false);
    m_txtRespawnTime = child("pnlRespawnTime/txtRespawnTime");
    bindControls();
    addHeadsUpComponents();
}

BattleMediator::~BattleMediator() {
    // The pointer is cleared only while it is still this mediator's, so that a stage set by
    // another one in the meantime stays in place.
    if (GameData::g_stage == &m_stage) {
        GameData::g_stage = nullptr;
    }
}

// A missing path throws, so a canvas that lacks a required object fails in the constructor instead
// of later through a null handle. Objects that may be absent are looked up with
// GameUtility::GetChild or find instead.
engine::Object& BattleMediator::child(std::string_view path) const {
    engine::Object* const found = GameUtility::GetChild(*_root, path);
    if (found == nullptr) {
        throw std::runtime_error("the battle canvas has no " + std::string(path));
    }
    return *found;
}

UDPManager& BattleMediator::connection() {
    return UDPManager::Instance();
}

// A matched packet alone is not enough: a replay counts as offline even when one is set.
bool BattleMediator::isOnline() {
    return !GameData::g_bRplayMode && UDPManager::g_gameMatchedPacket != nullptr;
}

void BattleMediator::bindControls() {
    BattleScreen& screen = BattleScreen::current();
    closeBtn = child("pnlPlayController/btnClose");
    // The click handlers in these methods capture a bare `this`, so the mediator has to live as
    // long as they can fire.
    screen.onClick(*closeBtn, [this] { OnClickCloseButton(); });
    closeBtn->setActive(false);

    engine::Object& help = child("pnlSetup/btnHelp");
    help.setActive(!GameData::g_bRplayMode);
    if (!GameData::g_bRplayMode) {
        screen.onClick(help, [this] { OnClickHelp(); });
    }
    // This must come before the branch below, as both binders dereference btnSurrender.
    btnSurrender = child("pnlSetup/btnSurrender");
    if (GameData::g_bRplayMode) {
        bindReplayControls();
    } else {
        bindLiveControls();
    }

    btnShowDetail = child("pnlSetup/btnShowDetail");
    screen.onClick(*btnShowDetail, [this] { OnClickShowDetail(); });
    m_battleDetailView = child("pnlDetail");
    m_battleDetailView->setActive(false);
    // The detail panel's own close button is optional; without it the panel is still usable.
    if (engine::Object* const close = m_battleDetailView->find("btnClose")) {
        screen.onClick(*close, [this] { m_battleDetailView->setActive(false); });
    }

    btnClose = child("pnlSetup/btnClose");
    screen.onClick(*btnClose, [this] { OnClickTutorialClose(); });

    showMusicImages();
    screen.onClick(child("pnlSetup/btnMusic"), [this] { OnClickMusic(); });
    screen.onClick(child("pnlSetup/btnEffect"), [this] { OnClickEffect(); });
}

void BattleMediator::bindReplayControls() {
    BattleScreen& screen = BattleScreen::current();
    engine::Object& pause = child("pnlPlayController/btnPause");
    engine::Object& fastForward = child("pnlPlayController/btnFastForward");
    pause.setActive(true);
    fastForward.setActive(true);
    screen.onClick(pause, [this] { OnClickPause(); });
    screen.onClick(fastForward, [this] { OnClickFastForward(); });
    btnSurrender->setActive(false);
    child("pnlPlayController/btnInfo").setActive(false);
    // The images are set at once because the pause flag and the time scale live outside this
    // mediator and may already differ from their defaults.
    showPauseImage();
    showFastForwardImage();
}

void BattleMediator::bindLiveControls() {
    BattleScreen& screen = BattleScreen::current();
    child("pnlPlayController/btnPause").setActive(false);
    child("pnlPlayController/btnFastForward").setActive(false);
    engine::Object& info = child("pnlPlayController/btnInfo");
    info.setActive(false);
    btnSurrender->setActive(true);
    // Online battles end here: the card help below is for offline maps only.
    if (isOnline()) {
        screen.onClick(*btnSurrender, [this] { OnClickSurrenderOnline(); });
        return;
    }
    screen.onClick(*btnSurrender, [this] { OnClickSurrenderOffline(); });
    const auto map = connection().MapInfo();
    // Without map information the id is 0, which lies outside 1 to 9, so the info button stays
    // hidden.
    const int mapId = map ? map->MapId : 0;
    if (mapId >= kFirstAdventureMap && mapId <= kLastAdventureMap) {
        info.setActive(true);
        screen.onClick(info, [this] { OnClickCardHelp(); });
    }
}

void BattleMediator::showPauseImage() {
    // The image shows what a click would do, not the present state: the play sign while paused.
    BattleScreen::current().setSprite(child("pnlPlayController/btnPause/Image"),
                                      GameData::g_bPause ? "Images/battle/battle_play" : "Images/battle/battle_pause");
}

void BattleMediator::showFastForwardImage() {
    // The scale's whole part ends the sprite's name, so 2.0 asks for "battle_fastforward2". Each
    // whole speed in use needs a sprite of its own.
    const int scale = static_cast<int>(engine::frameTime().scale());
    BattleScreen::current().setSprite(child("pnlPlayController/btnFastForward/Image"),
                                      "Images/battle/battle_fastforward" + std::to_string(scale));
}

void BattleMediator::showMusicImages() {
    const XMLManage& settings = XMLManage::Instance();
    BattleScreen& screen = BattleScreen::current();
    // Any value but "on" selects the "off" image.
    screen.setSprite(child("pnlSetup/btnMusic"), "Images/battle/battle_music_" + onOff(settings.getVal("bgm") == "on"));
    screen.setSprite(child("pnlSetup/btnEffect"),
                     "Images/battle/battle_effect_" + onOff(settings.getVal("effect") == "on"));
}

void BattleMediator::addHeadsUpComponents() {
    child("gameTime").addComponent<BattleGameTimeUI>();
    auto& drag = child("Panel").addComponent<ScreenDrag>();
    // This object may be missing from the canvas, so the lookup does not go through child().
    drag.forbidInDrag = GameUtility::GetChild(*_root, "RightPlayerInfo/forbidDrag");
    for (engine::Object* camera : engine::world().findAllTagged("MainCamera")) {
        auto* follow = camera->getComponent<CameraFollow>();
        // A follower already on the camera is reused, so that the camera does not end up with two.
        if (follow == nullptr) {
            follow = &camera->addComponent<CameraFollow>();
        }
        const std::vector<MiniMapRect*> miniMaps = engine::world().findAll<MiniMapRect>();
        // The minimap is assigned before Init, and is null in a scene without a MiniMapRect.
        follow->m_miniMap = miniMaps.empty() ? nullptr : miniMaps.front();
        follow->Init();
        // Only the first object tagged as main camera is set up.
        break;
    }
}

std::vector<std::string> BattleMediator::interests() const {
    return {GAME_START, UDP_DISCONNECTED, UDP_RECONNECTED, SHOW_GAME_STATUS};
}

void BattleMediator::OnNotification(const engine::Notification& notification) {
    if (notification.name == GAME_START) {
        // The start comes in on the receive thread, so nothing but an atomic flag is touched. The
        // release order makes what that thread wrote earlier visible to a thread that reads the
        // flag with acquire.
        m_bStart.store(true, std::memory_order_release);
    } else if (notification.name == UDP_DISCONNECTED) {
        BattleScreen::current().showNetworkError();
    } else if (notification.name == SHOW_GAME_STATUS) {
        m_battleDetailView->setActive(true);
    }
}

void BattleMediator::OnRemove() {
    engine::Mediator::OnRemove();
    GameData::Clear();
    // BattleFacade::m still holds the mediator after its removal, so the stage is detached here
    // without waiting for the destructor. The destructor repeats the check for a mediator that was
    // never removed.
    if (GameData::g_stage == &m_stage) {
        GameData::g_stage = nullptr;
    }
}

// The mediator has to be owned by a shared pointer before loading starts, since its routines take
// weak pointers to it and none can be had inside its constructor. Start is therefore a separate
// step, run from OnStart.
BattleFacade::BattleFacade(engine::Object& canvas) : m(std::make_shared<BattleMediator>(canvas)) {
    engine::Facade::registerMediator(m);
}

void BattleFacade::OnStart() {
    if (m) {
        m->Start();
    }
}

void BattleFacade::OnUpdate() {
    if (m) {
        m->update();
    }
}

void BattleFacade::OnRemove() {
    // The registry calls the mediator's own removal hook.
    engine::Facade::removeMediator(BattleMediator::NAME);
}

} // namespace kelvarra
