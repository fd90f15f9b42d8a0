/*
 * Plays a stored battle from the test data, with or without views, and can record its state after
 * each step. The battle and its tables are first copied to a temporary folder with skins from the
 * packed content, and a `HeadlessBattle` is built from the copy. `step` feeds it one packet and
 * then renders, and `traceOf` repeats that to the end, so the traces of both modes can be
 * compared.
 */
#include "view/ViewedBattle.h"

#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "engine/render/Rendering.h"
#include "engine/skeleton/SkeletonData.h"
#include "trace/Trace.h"
#include "view/EffectServices.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace kelvarra::test {
namespace {

const std::string kBattles = KELVARRA_SOURCE_DIR "/tests/battles/";
/// The installed application whose packages the content build left beside it.
const std::string kApplication = KELVARRA_BINARY_DIR "/kelvarra";

/// A figure of the packed content for each kind of unit, by the kind's number.
const char* skinOfKind(int kind) {
    // Numbers not listed, such as 3 and 6, get the orb, so each row ends up with some figure.
    switch (kind) {
    case 1:
        return "footman";
    case 2:
        return "arrowtower";
    case 4:
        return "king";
    case 5:
        return "cardchest";
    case 7:
        return "arsenal";
    default:
        return "orb";
    }
}

// A file that cannot be opened reads as empty, which makes `parse` throw.
nlohmann::json readJson(const std::string& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file);
}

/// The battle and its tables, with each unit's skin replaced by a figure of its kind.
std::string dressedCopy(const std::string& name, const std::string& folder) {
    // The battle refers to its tables by file name. Both copies keep their names and share a
    // folder, so that reference still leads to the changed tables.
    nlohmann::json battle = readJson(kBattles + name + ".json");
    const std::string tablesName = battle.at("tables");
    nlohmann::json tables = readJson(kBattles + tablesName);
    for (nlohmann::json& row : tables.at("basic_cards_unit")) {
        // Item 3 holds the kind and item 2 the skin: a row of kind 4 becomes "king" whatever it
        // wore before.
        row.at(2) = skinOfKind(row.at(3).get<int>());
    }
    // The unnamed stream closes at the end of the statement, so the file is complete before anyone
    // reads it.
    std::ofstream(folder + "/" + tablesName) << tables.dump();
    const std::string path = folder + "/" + name + ".json";
    std::ofstream(path) << battle.dump();
    return path;
}

} // namespace

ViewedBattle::ViewedBattle(const std::string& name, bool withViews,
                           const std::function<void(engine::Engine&)>& prepare) {
    // The units that the battle's start makes get their views at once.
    GameData::g_stage = withViews ? &m_stage : nullptr;
    const BattleFile file = BattleFile::read(dressedCopy(name, m_folder.path()));
    m_battle = std::make_unique<HeadlessBattle>(file, engine::EngineSettings{kApplication, m_folder / "data"},
                                                [&prepare](engine::Engine& engine) {
                                                    // `prepare` may be empty. It runs before
                                                    // `installViews`, which is called even without
                                                    // views; only the stage pointer differs between the
                                                    // modes.
                                                    if (prepare) {
                                                        prepare(engine);
                                                    }
                                                    installViews(engine);
                                                });
}

ViewedBattle::~ViewedBattle() {
    // The battle is destroyed while the stage is still set, and only then is the global cleared.
    m_battle.reset();
    GameData::g_stage = nullptr;
}

// Each call takes one packet and runs one logic frame, however many frames are rendered. Once the
// battle is over it does nothing, renders included, and returns false.
bool ViewedBattle::step(int renderFrames, float seconds) {
    if (m_battle->isOver()) {
        return false;
    }
    m_battle->runFrame(*m_battle->connection().PopFirstPacket());
    render(renderFrames, seconds);
    return true;
}

void ViewedBattle::render(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) {
        engine::Engine::current().frame(seconds);
    }
}

std::vector<std::string> traceOf(const std::string& name, bool withViews) {
    ViewedBattle battle(name, withViews);
    // The first block is the state before any step, so a battle of 3 steps gives 4 blocks.
    std::vector<std::string> blocks{stateBlock()};
    while (battle.step()) {
        blocks.push_back(stateBlock());
    }
    return blocks;
}

} // namespace kelvarra::test
