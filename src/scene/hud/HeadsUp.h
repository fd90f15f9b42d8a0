#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Pointer.h"
#include "engine/world/Component.h"
#include "math/Fix64.h"
#include "view/camera/CameraPorts.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace kelvarra {

namespace engine {
class Object;
class ParticleEmitter;
class UiRect;
} // namespace engine
class BattleUnitObject;
class Player;

// The small components of the battle screen that show the battle and change nothing of it. The minimap's click writes
// only the camera's requests.

/// One player's row of the scoreboard.
class BattleDetailPlayerView : public engine::Component {
public:
    static constexpr const char* kOwnColourLeft = "#2474D6";
    static constexpr const char* kOwnColourRight = "#D92160";
    static constexpr const char* kOtherColour = "#3F4449";

    engine::Handle<engine::Object> ImageHead;
    engine::Handle<engine::Object> ImageFrame;
    engine::Handle<engine::Object> LabelName;
    engine::Handle<engine::Object> LabelKill;
    engine::Handle<engine::Object> LabelDie;
    engine::Handle<engine::Object> LabelDestroyTower;
    Player* player = nullptr;
    bool m_bInited = false;
    std::string color;

    void OnFrame() override;
};

/// The scoreboard: troop 1's players in the left rows, troop 2's in the right, as far as rows exist.
class BattleDetailView : public engine::Component {
public:
    std::vector<engine::Handle<BattleDetailPlayerView>> list_leftBattleDetailPlayerView;
    std::vector<engine::Handle<BattleDetailPlayerView>> list_rightBattleDetailPlayerView;
    bool m_bInited = false;

    void OnFrame() override;
};

/// The camera's rectangle on the minimap.
class MiniMapRect : public engine::Component, public MiniMapCenter {
public:
    /// The ground point under the screen's centre; the camera writes it after every frame.
    static inline glm::vec3 Center{};
    float m_fRectWidth = 0;
    float m_fRectHeight = 0;
    engine::Handle<engine::UiRect> CameraRect;

    void SetCenter(const glm::vec3& groundPoint) override { Center = groundPoint; }
    void OnFrame() override;

private:
    void size(glm::vec2 screen);
    void place(glm::vec2 screen) const;
};

/// A click or drag on the minimap moves the camera there. The minimap lies in the screen's top-left corner, one unit
/// to a screen pixel.
class MiniMapClickAndDrag : public engine::Component, public engine::PointerHandler {
public:
    engine::Handle<engine::UiRect> m_rt;

    void OnStart() override;
    bool handles(engine::PointerEventKind kind) const override;
    void onPointer(engine::PointerEventKind kind, const engine::PointerData& data) override;
    void SetCameraMoveTo(glm::vec2 screen) const;
};

/// The minimap's notice that the local crystal is under attack; it lasts three seconds of logic time after the last
/// hit.
class MiniMapAttackNoticeView : public engine::Component {
public:
    static inline engine::Handle<engine::ParticleEmitter> m_psNotice;
    static inline engine::Handle<engine::Object> m_sNoticeObject;
    static inline Fix64 m_fixNextHide;

    static void ShowNotice(BattleUnitObject* unit);
    void OnStart() override;
    void OnFrame() override;
};

/// The help, shown at the start of the first battle of each kind.
class HelpMainPanel : public engine::Component {
public:
    engine::Handle<engine::Object> pnlHelp;

    /// The settings key that remembers the help as seen; empty where none is shown.
    static std::string settingKey();
    void OnStart() override;

private:
    /// Of the help panel's pages, each named after the settings key of its kind of battle, shows that of `key` alone.
    void showPageOnly(const std::string& key);
};

/// The help entries for the kind of battle, in a column.
class HelpBuildingVisible : public engine::Component {
public:
    static constexpr float kRowStep = 80;

    std::vector<engine::Handle<engine::Object>> listAll;
    std::vector<engine::Handle<engine::Object>> listSingle;
    std::vector<engine::Handle<engine::Object>> list3V3;
    std::vector<engine::Handle<engine::Object>> listAdventure;

    void OnCreate() override;
};

/// A help line that belongs either to single rooms or to the others.
class HelpLineVisible : public engine::Component {
public:
    bool SingleView = false;

    void OnCreate() override;
};

/// The network delay, once a second: "42ms", or nothing outside 1 to 1000 ms.
class UDPDelay : public engine::Component {
public:
    float t = 0;

    static std::string delayText(std::int64_t milliseconds);
    void OnFrame() override;
};

} // namespace kelvarra
