#pragma once

#include "battle/driver/BattleLogicMB.h"
#include "engine/core/FrameTimes.h"
#include "engine/core/Handle.h"
#include "engine/notify/Mediator.h"
#include "engine/world/Routine.h"
#include "scene/mediator/BattleSceneStage.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace kelvarra {

namespace engine {
class Object;
}
class UDPManager;

/// Runs one battle on the battle scene, from loading to the result scene.
///
/// Loading goes 0 to 90 (the effect preload), 90 to 93 (the map), 93 to 96 (the path grid), 96 to 100 (its cells),
/// stays at 100 for 0.2 s and ends at 101, which means loaded. An offline battle or a replay starts in the first frame
/// at 101; an online one in the first frame at 101 in which the server's start has been seen. Once the battle has
/// ended it runs three more seconds of scaled time, then shows the result. A live battle's closing exchange with the
/// server goes on after that, one step a frame length, until it is closed or the scene goes.
///
/// Spread by subject over BattleMediator.cpp (construction), BattleMediatorLoading.cpp, BattleMediatorFrame.cpp and
/// BattleMediatorControls.cpp.
class BattleMediator : public engine::Mediator, public std::enable_shared_from_this<BattleMediator> {
public:
    static constexpr const char* NAME = "BattleMediator";
    static constexpr const char* GAME_START = "GAME_START";
    static constexpr const char* UDP_DISCONNECTED = "UDP_DISCONNECTED";
    static constexpr const char* UDP_RECONNECTED = "UDP_RECONNECTED";
    static constexpr const char* SHOW_GAME_STATUS = "SHOW_GAME_STATUS";

    /// Seconds of scaled time between the end and the result.
    static constexpr float kResultDelay = 3;
    static constexpr float kLoaded = 101;

    std::unique_ptr<BattleLogicMB> logicMB;
    /// Null while loading.
    BattleLogic* battleLogic = nullptr;
    float m_nProgress = 0;
    engine::Handle<engine::Object> _root;
    int m_nIndex = 0;
    int m_nCountDown = 0;
    engine::Handle<engine::Object> m_txtCountDown;
    engine::Handle<engine::Object> m_pnlRespawnTime;
    engine::Handle<engine::Object> m_txtRespawnTime;
    engine::Handle<engine::Object> closeBtn;
    engine::Handle<engine::Object> btnShowDetail;
    engine::Handle<engine::Object> btnSurrender;
    engine::Handle<engine::Object> btnClose;
    /// Set on the receive thread.
    std::atomic<bool> m_bStart = false;
    float m_fShowResultScene = 0;
    bool m_bShowResultScene = false;
    engine::Handle<engine::Object> m_battleDetailView;

    /// Finds the heads-up objects under `root`, which must hold every path that it names.
    explicit BattleMediator(engine::Object& root);
    ~BattleMediator() override;
    BattleMediator(const BattleMediator&) = delete;
    BattleMediator& operator=(const BattleMediator&) = delete;

    std::vector<std::string> interests() const override;
    void OnNotification(const engine::Notification& notification) override;
    void OnRemove() override;

    /// Chooses the map and starts loading.
    void Start();
    /// Once per rendered frame.
    void update();

    // Handlers of the controls.
    void OnClickCloseButton();
    void OnClickPause();
    void OnClickFastForward();
    void OnClickHelp();
    void OnClickCardHelp();
    void OnClickShowDetail();
    void OnClickMusic();
    void OnClickEffect();
    void OnClickSurrenderOnline();
    void OnClickSurrenderOffline();
    void OnClickTutorialClose();

    /// Whether the map step found nothing to load, or the battle refused to start; the log says why.
    bool failed() const { return m_bFailed; }

private:
    static engine::Routine InitMap(std::weak_ptr<BattleMediator> self);
    static engine::Routine InitAStar(std::weak_ptr<BattleMediator> self);
    static engine::Routine InitTerrain(std::weak_ptr<BattleMediator> self);
    /// Loads "res/" + path + the template suffix and instantiates it, named `name`; null when it is missing.
    static engine::Routine loadInstance(std::weak_ptr<BattleMediator> self, std::string path, std::string name,
                                        float from, engine::Object** instance);
    void onPreloadProgress(float fraction);

    void SendProgress();
    void SendPrepared();
    void BattleStart();
    void updateCountDown();
    void updateRespawnTime();
    void updateButtons();
    /// Whether the result has been asked for.
    bool updateEnd(float deltaTime);
    void showResult();
    void showLiveSingleResult();
    /// Steps the closing exchange once a frame length while it is open.
    void continueEndExchange(float deltaTime);

    /// Logs the real seconds and the frames since the scene opened, after `what`.
    void noteTime(const std::string& what) const;

    void bindControls();
    void bindReplayControls();
    void bindLiveControls();
    void showPauseImage();
    void showFastForwardImage();
    void showMusicImages();
    void addHeadsUpComponents();
    void noteFrameTime();

    engine::Object& child(std::string_view path) const;
    static UDPManager& connection();
    static bool isOnline();

    /// Shows the battle while the scene lasts.
    BattleSceneStage m_stage;
    bool m_bFailed = false;
    /// When the scene opened: real seconds of the frame clock, and the frame's number.
    double m_openedAt = 0;
    std::int64_t m_openedInFrame = 0;
    /// Scaled seconds towards the next step of the closing exchange.
    float m_fEndExchangeTime = 0;
    /// The real frames from the start of the fight to its end, logged once at the end.
    engine::FrameTimes m_frameTimes;
    bool m_frameTimesLogged = false;
};

/// Hosts the battle's mediator. Leaving the scene removes it.
class BattleFacade {
public:
    explicit BattleFacade(engine::Object& canvas);

    std::shared_ptr<BattleMediator> m;

    void OnStart();
    void OnUpdate();
    void OnRemove();
};

} // namespace kelvarra
