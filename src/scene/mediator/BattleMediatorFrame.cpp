// What the battle scene does each rendered frame: the loading handshake, the start, the countdown, the respawn time,
// the buttons, the driver, and after the end the result scene and the rest of the closing exchange.

#include "ai/PlayerAI.h"
#include "app/services/SimpleLoader.h"
#include "battle/GameData.h"
#include "battle/driver/BattleStart.h"
#include "battle/driver/LoadScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/notify/Facade.h"
#include "engine/reflect/Convert.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "map/modes/MapNavHelp.h"
#include "net/NetPacket.pb.h"
#include "net/UDPManager.h"
#include "scene/mediator/BattleMediator.h"
#include "scene/player/PlayerLocal.h"
#include "scene/ports/BattleScreen.h"

#include <cmath>
#include <typeinfo>
#include <utility>

namespace kelvarra {
namespace {

constexpr float kCountDownPop = 0.5F;

bool isDoubleRoom() {
    return GameData::g_GameType == Packet::ROOM_DOUBLE;
}

bool isSingleRoom() {
    return GameData::g_GameType == Packet::ROOM_SINGLE;
}

// Called again on each frame while the result is due, so the load is skipped once the result
// screen's mediator is registered.
void loadUnlessShown(const char* scene, const char* mediator) {
    if (!engine::Facade::hasMediator(mediator)) {
        SimpleLoader::LoadScene(scene, engine::SceneMode::Single);
    }
}

// The check alone does not cover the time an asynchronous load is still running; the caller's
// m_bShowResultScene flag keeps it from asking twice.
void addUnlessShown(const char* scene, const char* mediator) {
    if (!engine::Facade::hasMediator(mediator)) {
        SimpleLoader::LoadSceneAsync(scene, nullptr, engine::SceneMode::Additive);
    }
}

} // namespace

// Runs in two phases, told apart by battleLogic. While it is null the frame only reports loading
// and tries to start; once BattleStart has set it, the frame drives the battle, and after the end
// the result.
void BattleMediator::update() {
    if (battleLogic == nullptr) {
        // A progress of exactly 100 still counts as loading: InitTerrain holds that value for a
        // short pause, so the full mark is reported before the prepared message takes over.
        if (m_nProgress <= 100) {
            SendProgress();
        } else {
            SendPrepared();
            // Offline no server gives the signal, so the battle starts as soon as loading is over.
            // If that start fails, battleLogic stays null and later frames come here again, where
            // m_bFailed turns them away.
            if (!isOnline()) {
                BattleStart();
            }
        }
        // The server's start waits for the end of loading: the battle needs the map and the path service.
        if (battleLogic == nullptr && m_nProgress >= kLoaded && m_bStart.load(std::memory_order_acquire)) {
            BattleStart();
        }
        // The frame that starts the battle ends here too; the first logic update comes with the
        // next frame.
        return;
    }
    const float deltaTime = engine::frameTime().delta();
    noteFrameTime();
    updateCountDown();
    updateRespawnTime();
    // Until the result delay has passed this is false and the driver keeps running; afterwards
    // neither buttons nor logic are updated.
    if (updateEnd(deltaTime)) {
        return;
    }
    updateButtons();
    battleLogic->updateLogic(deltaTime);
}

// Reports the progress as a whole number, so 46.8 goes out as 46. Online it is sent to the server
// with the game and player ids; offline the same packet is wrapped as a list of one player and
// handed straight to the load screen.
void BattleMediator::SendProgress() {
    Packet::PlayerInitPacket progress;
    progress.set_progress(static_cast<int>(m_nProgress));
    if (isOnline()) {
        progress.set_gameid(UDPManager::g_gameMatchedPacket->gameid());
        progress.set_playerid(connection().PlayerId());
        connection().SendData(progress, Packet::GAME_INIT);
        return;
    }
    // Without a registered load screen nobody would show the progress, and nothing is sent.
    if (const std::optional<std::string> screen = registeredLoadScreen()) {
        auto packet = std::make_shared<Packet::PlayerInitProgressPacket>();
        *packet->add_players() = progress;
        engine::Facade::send(*screen + ".GAME_INIT_PROGRESS", engine::toValue(packet));
    }
}

// Repeated on each frame between the end of loading and the start of the battle. Offline there is
// nobody to tell.
void BattleMediator::SendPrepared() {
    if (isOnline()) {
        Packet::GameEnterPacket prepared;
        prepared.set_gameid(UDPManager::g_gameMatchedPacket->gameid());
        prepared.set_playerid(connection().PlayerId());
        connection().SendData(prepared, Packet::GAME_PREPARED);
    }
}

// Needs logicMB, which InitMap creates, and the connection's init packet. A missing logicMB just
// means returning; a missing or refused packet sets m_bFailed, which is final, so the error is
// logged once and not on each frame.
void BattleMediator::BattleStart() {
    if (m_bFailed || !logicMB) {
        return;
    }
    const auto packet = connection().gameInitPacket();
    if (!packet) {
        engine::log::error("The battle cannot start: the connection has no init packet.");
        m_bFailed = true;
        return;
    }
    m_fShowResultScene = 0;
    BattleLogic& logic = *logicMB->getBattleLogic();
    const PlayerKinds kinds{.computer = PlayerAI::make, .local = [](int playerId, int index) {
                                return std::make_unique<PlayerLocal>(playerId, index);
                            }};
    // An init packet that cannot be used is reported by an exception. It is caught here so that
    // the scene survives, and the half-started logic is paused.
    try {
        startBattleFrom(*packet, logic, kinds);
    } catch (const std::exception& refusal) {
        engine::log::error(std::string("The battle cannot start from its init packet: ") + refusal.what());
        m_bFailed = true;
        logic.pauseBattleLogic();
        return;
    }
    // Assigned last, after the start has succeeded, because a non-null battleLogic is what
    // switches update from loading to driving the battle.
    battleLogic = &logic;
}

// Counts down to g_uGameStartFrame in logic frames, not in rendered time, so the number follows
// the battle's own clock. Past that frame the whole count-down panel is hidden.
void BattleMediator::updateCountDown() {
    const int frame = GameData::g_uGameLogicFrame;
    if (frame <= 1) {
        return;
    }
    if (frame > GameData::g_uGameStartFrame) {
        if (engine::Object* const countDown = m_txtCountDown->parent()) {
            countDown->setActive(false);
        }
    } else {
        // The remaining frames times the frame length give seconds. If a frame lasted 0.125 s, 24
        // remaining frames would show 3, and the start frame itself gives 0.
        m_nCountDown = (Fix64(GameData::g_uGameStartFrame - frame) * GameData::g_fixFrameLen).toInt();
        // m_nIndex holds the number last shown, so the text and its animation restart only when
        // the number changes and not on each rendered frame.
        if (m_nCountDown != m_nIndex) {
            if (m_nIndex == 0) {
                noteTime("countdown shown");
            }
            m_nIndex = m_nCountDown;
            BattleScreen::current().setText(*m_txtCountDown, std::to_string(m_nCountDown));
            engine::Transform& text = m_txtCountDown->transform();
            // Shrunk to nothing first, so that each new number grows from zero to full size.
            text.setLocalScale(glm::vec3(0));
            engine::service<engine::Tweens>().scale(text, glm::vec3(1), kCountDownPop)->setEase(engine::Ease::OutQuad);
        }
    }
    closeBtn->setActive(GameData::g_bRplayMode);
}

// Shows the waiting time of the local player. The break ends the search within one troop only; the
// remaining troops are still looked through, and a local player found later would overwrite the
// display.
void BattleMediator::updateRespawnTime() {
    for (const Troop* troop : GameData::g_troopManager.m_listTroops) {
        for (const Player* player : troop->m_listPlayer) {
            if (!player->m_bLocal) {
                continue;
            }
            m_pnlRespawnTime->setActive(player->m_bRespawning);
            if (player->m_bRespawning) {
                // Rounded up, so the text does not reach 0 while frames are still left. With a
                // frame length of 0.125 s, 20 frames are 2.5 s and show as 3, and a single frame
                // still shows 1.
                const float seconds = (Fix64(player->m_nRespawnFrame) * GameData::g_fixFrameLen).toFloat();
                BattleScreen::current().setText(*m_txtRespawnTime,
                                                std::to_string(static_cast<int>(std::ceil(seconds))) + "秒后复活");
            }
            break;
        }
    }
}

/// How smoothly the fight ran, from its first logic frame to its end, for whoever tunes the client.
void BattleMediator::noteFrameTime() {
    if (!GameData::g_bBattleEnd && GameData::g_uGameLogicFrame > GameData::g_uGameStartFrame) {
        m_frameTimes.frameAt(engine::frameTime().realNow());
    } else if (GameData::g_bBattleEnd && !std::exchange(m_frameTimesLogged, true) && m_frameTimes.frames() > 0) {
        // The exchange sets the flag on the first frame after the end, even if no frame was
        // recorded, so the summary is written at most once.
        engine::log::info("frames in the battle: " + m_frameTimes.summary());
    }
}

// Returns true when the rest of the frame must be skipped. During the first kResultDelay after the
// end it only adds up time and returns false, which lets the driver run on.
bool BattleMediator::updateEnd(float deltaTime) {
    if (!GameData::g_bBattleEnd) {
        return false;
    }
    if (m_fShowResultScene < kResultDelay) {
        m_fShowResultScene += deltaTime;
        return false;
    }
    // Called on each frame from here on; the ways of showing a result guard themselves against
    // loading twice.
    showResult();
    continueEndExchange(deltaTime);
    return true;
}

void BattleMediator::continueEndExchange(float deltaTime) {
    // The driver no longer runs, and without these steps a late or lost answer would lose the result upload and
    // keep the matched game.
    if (GameData::g_bRplayMode || connection().EndStep() >= UDPManager::kClosed) {
        return;
    }
    m_fEndExchangeTime += deltaTime;
    const float frameLength = GameData::g_fixFrameLen.toFloat();
    // Keeps the pace of the logic frames, with at most one step per rendered frame. At a frame
    // length of 0.125 s and rendered frames of 0.05 s, the third frame reaches 0.15, makes a step
    // and carries 0.025 over.
    if (m_fEndExchangeTime >= frameLength) {
        m_fEndExchangeTime -= frameLength;
        connection().EndGame();
    }
}

// Only a single room tells replay and live play apart; other rooms use the same result scene for
// both.
void BattleMediator::showResult() {
    if (GameData::g_bRplayMode) {
        if (isSingleRoom()) {
            loadUnlessShown("BattleLogResultScene", "BattleLogResultMediator");
        } else {
            loadUnlessShown("Battle3V3ResultScene", "Battle3V3ResultMediator");
        }
    } else if (isSingleRoom()) {
        showLiveSingleResult();
    } else {
        loadUnlessShown("Battle3V3ResultScene", "Battle3V3ResultMediator");
    }
}

// Tried again on each frame until the connection allows the result and the player's own score has
// arrived. The flag is set only after both checks, so a score that comes late is still shown.
void BattleMediator::showLiveSingleResult() {
    if (m_bShowResultScene || !connection().bShowResult.load(std::memory_order_acquire)) {
        return;
    }
    const auto own = connection().GetPlayerScore(connection().PlayerId());
    if (!own) {
        return;
    }
    m_bShowResultScene = true;
    if (engine::Object* const canvas = engine::world().find("Canvas")) {
        if (engine::Object* const lines = canvas->find("die_lines")) {
            lines->setActive(false);
        }
    }
    // Only a win value of 1 opens the win scene; any other value leads to the lose scene.
    if (own->win() == 1) {
        addUnlessShown("BattleWinScene", "BattleWinMediator");
    } else {
        addUnlessShown("BattleLoseScene", "BattleLoseMediator");
    }
}

void BattleMediator::updateButtons() {
    if (isDoubleRoom()) {
        btnShowDetail->setActive(true);
        btnSurrender->setActive(false);
        btnClose->setActive(false);
        return;
    }
    btnShowDetail->setActive(false);
    const MapHooks* const map = GameData::g_map.get();
    // Compares the exact type, so a class derived from MapNavHelp would not show the button. The
    // null test has to come first, since typeid of a dereferenced null pointer throws.
    btnClose->setActive(map != nullptr && typeid(*map) == typeid(MapNavHelp));
}

} // namespace kelvarra
