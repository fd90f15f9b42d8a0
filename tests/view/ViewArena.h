#pragma once

#include "battle/Arena.h"
#include "support/TempFolder.h"
#include "view/ViewStage.h"
#include "view/units/UnitController.h"

#include <map>
#include <optional>
#include <string>

namespace kelvarra::test {

/// What a unit row of a `ViewBattle` wears: a figure of the packed content, and a presentation record for each skill.
struct Dress {
    std::string skin;
    /// The JSON text of the record of each skill in order; empty for none.
    std::vector<std::string> records;
    /// The hit-skin text of each stage of the first skill.
    std::vector<std::string> hitSkins;
    /// Where hits aim and how tall the unit stands, in table units; none keeps the rows' 0.
    std::optional<std::pair<int, int>> heights;
};

/// The packages that the content build left beside the application.
inline const std::string kPackedApplication = KELVARRA_BINARY_DIR "/kelvarra";

/// A live battle between the local player 1 and player 2, with the stage that makes views, in the current engine.
/// That engine must read the packed content and decode skeletons.
class ViewBattle {
public:
    ViewBattle();
    ViewBattle(const ViewBattle&) = delete;
    ViewBattle& operator=(const ViewBattle&) = delete;
    ~ViewBattle();

    /// Loads the tables and starts the battle. Units without a dress wear the footman.
    void start(std::vector<UnitRow> units, const std::map<int, Dress>& dresses = {});
    /// The same with tables as the content packs them.
    void start(const std::string& unitTable, const std::string& cardTable);
    /// Full logic frames with no commands, each followed by an engine frame of 0.05 s.
    void run(int frames);
    static void render(int frames, float seconds = 0.05F);

    static BattleUnitObject& place(int playerId, int unitId, double x = 0, double z = 0);
    /// Places the unit, runs its first logic frame and renders until its figure has arrived and stands.
    BattleUnitObject& placeShown(int playerId, int unitId, double x = 0, double z = 0);

    /// The unit's view, which must exist.
    template <class Kind = UnitController>
    static Kind& viewOf(const BattleUnitObject& unit) {
        auto* const view = dynamic_cast<Kind*>(unit.m_viewController.get());
        if (view == nullptr) {
            throw std::logic_error("the unit has no such view");
        }
        return *view;
    }

    ViewStage& stage() { return m_stage; }

private:
    FakeConnection m_connection;
    BattleLogic m_logic;
    ViewStage m_stage;
};

/// A `ViewBattle` in an engine of its own that reads the packed content.
class ViewArena : public testing::Test {
protected:
    /// `before` sets the engine up first, such as with services that stand in for the effects' own.
    explicit ViewArena(const std::function<void(engine::Engine&)>& before = {});

    void start(std::vector<UnitRow> units, const std::map<int, Dress>& dresses = {}) {
        m_battle->start(std::move(units), dresses);
    }
    void run(int frames) { m_battle->run(frames); }
    static void render(int frames, float seconds = 0.05F) { ViewBattle::render(frames, seconds); }
    static BattleUnitObject& place(int playerId, int unitId, double x = 0, double z = 0) {
        return ViewBattle::place(playerId, unitId, x, z);
    }
    BattleUnitObject& placeShown(int playerId, int unitId, double x = 0, double z = 0) {
        return m_battle->placeShown(playerId, unitId, x, z);
    }
    template <class Kind = UnitController>
    static Kind& viewOf(const BattleUnitObject& unit) {
        return ViewBattle::viewOf<Kind>(unit);
    }

    TempFolder m_folder;
    engine::Engine m_engine;
    std::unique_ptr<ViewBattle> m_battle;
};

} // namespace kelvarra::test
