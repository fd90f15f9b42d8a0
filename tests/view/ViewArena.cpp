/*
 * Runs a real battle with views inside an engine, one frame at a time. `ViewArena` readies the
 * engine and then creates a `ViewBattle`, which points the `GameData` globals at its own
 * connection and stage. `start` puts skins and records into the unit rows, loads the tables and
 * starts two players from a packet. After that `place` adds units and `run` alternates logic with
 * rendering. The globals hold plain pointers into the `ViewBattle`, so only one can be in use at a
 * time.
 */
#include "view/ViewArena.h"

#include "battle/driver/BattleStart.h"
#include "battle/tables/CardManager.h"
#include "battle/tables/TableItem.h"
#include "battle/tables/UnitManager.h"
#include "engine/render/Rendering.h"
#include "engine/skeleton/SkeletonData.h"
#include "view/EffectServices.h"

#include <nlohmann/json.hpp>

namespace kelvarra::test {
namespace {

// Registers itself as the connection's player when it is initialised, which is how code that asks
// the connection finds the local player.
struct LocalPlayer : Player {
    LocalPlayer(int playerId, int index) : Player(playerId, index) { m_bLocal = true; }
    void OnInit() override { GameData::connection().m_player = this; }
};

/// The rows with their skins, records and hit skins: the third item of a unit row, the fifth of a skill row and the
/// fifth of a stage row.
std::string dressed(const std::vector<UnitRow>& units, const std::map<int, Dress>& dresses) {
    // The rows are edited as packed JSON because skins, records and heights are addressed by
    // position there, counted from 0: item 2 is the third.
    nlohmann::json rows = nlohmann::json::parse(tableOf(units));
    for (nlohmann::json& row : rows) {
        const auto found = dresses.find(row.at(0).get<int>());
        const Dress dress = found != dresses.end() ? found->second : Dress{"footman", {}};
        row.at(2) = dress.skin;
        nlohmann::json& skills = row.at(25);
        // Stops at the shorter list: with one record and two skills, the second skill keeps what
        // its row had, and surplus records are ignored.
        for (std::size_t i = 0; i < dress.records.size() && i < skills.size(); ++i) {
            skills.at(i).at(4) = dress.records[i];
        }
        if (dress.heights) {
            row.at(10).at(0) = dress.heights->first;
            row.at(10).at(1) = dress.heights->second;
        }
        // Only the first skill is dressed. It needs a stage for each hit skin, since `at` throws
        // past the last one; a unit without skills is passed over.
        for (std::size_t i = 0; i < dress.hitSkins.size() && !skills.empty(); ++i) {
            skills.at(0).at(12).at(i).at(4) = dress.hitSkins[i];
        }
    }
    return rows.dump();
}

} // namespace

// `m_folder` is declared before `m_engine`, so the folder exists when the engine gets its path.
// `before` runs ahead of `installViews`, so what it sets up is already in place then. The battle
// is the last member and so goes before the engine.
ViewArena::ViewArena(const std::function<void(engine::Engine&)>& before)
    : m_engine({kPackedApplication, m_folder / "data"}) {
    if (before) {
        before(m_engine);
    }
    installViews(m_engine);
    m_battle = std::make_unique<ViewBattle>();
}

ViewBattle::ViewBattle() {
    GameData::g_map = std::make_unique<BareMap>();
    GameData::g_connection = &m_connection;
    GameData::g_stage = &m_stage;
    GameData::g_bRplayMode = false;
    GameData::g_nInitEnergy = 0;
    GameData::g_nEnergyRecovery = 1000;
    m_connection.m_nPlayerId = 1;
}

// `Clear` runs while the connection and stage are still reachable; the pointers are dropped before
// those members die.
ViewBattle::~ViewBattle() {
    GameData::Clear();
    GameData::g_connection = nullptr;
    GameData::g_stage = nullptr;
}

// The hero's row is added here, so callers list only their own units. It is dressed like the
// others and wears the footman unless `dresses` names its id.
void ViewBattle::start(std::vector<UnitRow> units, const std::map<int, Dress>& dresses) {
    units.push_back({.id = kHumanHeroId, .type = 4});
    start(dressed(units, dresses), tableOf(std::vector<CardRow>{}));
}

void ViewBattle::start(const std::string& unitTable, const std::string& cardTable) {
    CardManager::Instance().load(TableItem::parse(cardTable));
    UnitManager::Instance().load(TableItem::parse(unitTable));
    // Empties the packet first, so that a second start again has two players instead of four.
    m_connection.packet->clear_players();
    for (const int id : {1, 2}) {
        Packet::PlayerPacket& each = *m_connection.packet->add_players();
        each.set_playerid(id);
        each.set_team(id);
        each.set_base(id);
        each.set_race(1);
    }
    m_logic.init();
    startBattleFrom(*m_connection.packet, m_logic,
                    {.local = [](int playerId, int index) { return std::make_unique<LocalPlayer>(playerId, index); }});
    // Counts on, without running logic, until the counter is past the start frame; being equal to
    // it is not enough.
    while (GameData::g_uGameLogicFrame <= GameData::g_uGameStartFrame) {
        GameData::countLogicFrame();
    }
}

void ViewBattle::run(int frames) {
    const Packet::SingleFramePacket packet;
    for (int i = 0; i < frames; ++i) {
        // Logic comes first, so the engine frame draws the state just computed. `run(3)` advances
        // the engine by 3 × 0.05 = 0.15 s.
        m_logic.frameLockLogic(&packet);
        GameData::countLogicFrame();
        render(1);
    }
}

void ViewBattle::render(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) {
        engine::Engine::current().frame(seconds);
    }
}

BattleUnitObject& ViewBattle::place(int playerId, int unitId, double x, double z) {
    // Needs a started battle. The player's id can serve as the troop's because `start` gives both
    // the same number.
    Player& player = *GameData::g_troopManager.getTroop(playerId)->m_listPlayer.front();
    return *player.createUnit({unitId, CardType::None, FixVector3(x, 0.0, z)}, 1, nullptr).at(0);
}

BattleUnitObject& ViewBattle::placeShown(int playerId, int unitId, double x, double z) {
    BattleUnitObject& unit = place(playerId, unitId, x, z);
    // The first logic frame gives the unit its attack speed, which paces its figure.
    run(1);
    // Waits at most 20 frames for the skeleton and stops at once if the unit has no view. Running
    // out of frames raises no error, so a test that needs the figure must check for it.
    for (int frame = 0; frame < 20 && unit.m_viewController && viewOf(unit).skeleton() == nullptr; ++frame) {
        render(1);
    }
    render(1);
    return unit;
}

} // namespace kelvarra::test
