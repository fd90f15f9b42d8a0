#pragma once

#include "battle/driver/BattleLogicMB.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/notify/Facade.h"
#include "engine/world/Component.h"
#include "math/FixVector3.h"
#include "scene/sandbox/SandboxBattle.h"
#include "view/IUnitIsLocal.h"
#include "view/ViewStage.h"

#include <memory>
#include <string>
#include <vector>

namespace kelvarra {

namespace engine {
class DebugDraw;
class UiDropdown;
class UiInputField;
class UiText;
} // namespace engine
class BattleUnitObject;
class Player;
class SkillData;
struct CardLevelEffect;

/// The developers' sandbox: a unit of the local player faces a target of a second player, and buttons make either
/// attack or cast, so that one unit's figures, effects, timings and sounds can be watched alone. The dropdowns that
/// choose them are kept in the stored preferences. It runs the simulation itself, on a flat grid, without a map's
/// rules or a connection.
class TestMainScene : public engine::Component {
public:
    /// The stored preferences of the dropdowns.
    static constexpr const char* kUnitIndex = "UnitIndex";
    static constexpr const char* kTargetIndex = "TargetIndex";
    static constexpr const char* kMagicIndex = "MagicIndex";
    static constexpr const char* kLevel = "Level";

    std::unique_ptr<BattleLogicMB> battleLogicMB;
    /// Where the target stands.
    FixVector3 m_fixV3TargetPosition{Fix64::FromRaw(-10240), Fix64::Zero, Fix64::Zero};
    Player* m_player1 = nullptr;
    BattleUnitObject* m_unit1 = nullptr;
    /// The cards offered as the unit, as the target, and as magic.
    std::vector<int> m_list1;
    Player* m_player2 = nullptr;
    BattleUnitObject* m_unit2 = nullptr;
    std::vector<int> m_list2;
    std::vector<int> m_listMagic;
    BattleLogic* m_battleLogic = nullptr;
    /// Draws the units' ranges and paths and the grid's last path.
    bool drawGizmos = true;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void CreateUnit();
    void CreateTarget();
    void CreateMagic();
    /// Puts the target at its place and the unit at its attack distance from it.
    void PlaceBoth();

    // The controls.
    void OnAttack();
    void OnSkill();
    void OnTargetAttack();
    void OnTargetSkill();
    void OnUnitPrev();
    void OnUnitNext();
    void OnUnitChanged(int index);
    void OnTargetChanged(int index);
    void OnMagicChanged(int index);
    void OnLevelChanged(int index);
    void OnAttackDistance(bool ofTarget, const std::string& text);

private:
    engine::Object* child(std::string_view path) const;
    template <class T>
    T* childComponent(std::string_view path) const;
    static engine::Routine loadMap(engine::Handle<TestMainScene> self);
    void startTest();
    void fillDropdowns();
    void bindControls();
    void refreshButtons();
    void showDetails();
    void showSizes(bool ofTarget);
    void drawUnitGizmos(engine::DebugDraw& draw, const BattleUnitObject& unit) const;
    /// Null when the card or the level is missing.
    const CardLevelEffect* levelEffect(int cardId) const;
    BattleUnitObject* create(Player& player, int cardId, const FixVector3& position);
    int preference(const char* key) const;
    void store(const char* key, int value) const;

    engine::Handle<engine::Object> btnAttack, btnTargetAttack, btnTargetSkill, btnSkill, btnMagicAttack, btnUnitPrev,
        btnUnitNext;
    engine::Handle<engine::UiText> txtDistance, txtUnit, txtTarget, txtDetail, txtMagicDetail;
    engine::Handle<engine::UiDropdown> DropdownMagic, DropdownUnit, DropdownTarget, DropdownLevel;
    engine::Handle<engine::UiInputField> attackDistance1, bodyWidth1, width1, attackDistance2, bodyWidth2, width2;

    /// The map's scenery, once it is loaded; the effects' preload is done.
    engine::Handle<engine::Object> m_map;
    bool m_preloaded = false;
    ViewStage m_stage;
    SandboxConnection m_connection;
};

/// Makes the sandbox's own object its scene: sets up the notifications and adds the sandbox to the object.
class UnitTestFacade : public engine::Facade {
public:
    explicit UnitTestFacade(engine::Object& root);
};

/// On the sandbox's interface root.
class UnitTestUI : public engine::Component {
public:
    std::unique_ptr<UnitTestFacade> facade;

    void OnCreate() override;
};

/// Makes the objects below it count as the local player's.
class TestUnitIsLocal : public engine::Component, public IUnitIsLocal {
public:
    bool IsLocal() const override { return true; }
};

/// A scene component that does nothing.
class JoystickEvent : public engine::Component {};

/// Makes its saved lighting when first enabled and installs it as the scene's lightmaps. The engine knows one kind of
/// lightmap, so there is no mode to switch.
class TestScript : public engine::Component {
public:
    /// A template whose root carries `SavedLightmaps`.
    std::shared_ptr<engine::ObjectTemplate> obj1;

    void OnEnable() override;

private:
    bool m_loaded = false;
};

/// Lets templates name the sandbox's components.
void declareSandboxTypes();

} // namespace kelvarra
