#pragma once

#include "battle/Arena.h"
#include "support/TempFolder.h"
#include "view/ViewStage.h"
#include "view/units/UnitController.h"

#include <map>
#include <string>

namespace kelvarra::test {

/// What a unit row of a `ViewArena` wears: a figure of the packed content, and a presentation record for each skill.
struct Dress {
    std::string skin;
    /// The JSON text of the record of each skill in order; empty for none.
    std::vector<std::string> records;
    /// The hit-skin text of each stage of the first skill.
    std::vector<std::string> hitSkins;
};

/// A live battle between the local player 1 and player 2, with the stage that makes views and the packed content.
class ViewArena : public testing::Test {
protected:
    ViewArena();
    ~ViewArena() override;

    /// Loads the tables and starts the battle. Units without a dress wear the footman.
    void start(std::vector<UnitRow> units, const std::map<int, Dress>& dresses = {});
    /// Full logic frames with no commands, each followed by an engine frame of 0.05 s.
    void run(int frames);
    void render(int frames, float seconds = 0.05F);

    static BattleUnitObject& place(int playerId, int unitId, double x = 0, double z = 0);
    /// The unit's view, which must exist.
    template <class Kind = UnitController>
    static Kind& viewOf(const BattleUnitObject& unit) {
        auto* const view = dynamic_cast<Kind*>(unit.m_viewController.get());
        if (view == nullptr) {
            throw std::logic_error("the unit has no such view");
        }
        return *view;
    }
    /// Places the unit, runs its first logic frame and renders until its figure has arrived and stands.
    BattleUnitObject& placeShown(int playerId, int unitId, double x = 0, double z = 0);

    TempFolder m_folder;
    engine::Engine m_engine;
    FakeConnection m_connection;
    BareMap* m_map;
    BattleLogic m_logic;
    ViewStage m_stage;
};

} // namespace kelvarra::test
