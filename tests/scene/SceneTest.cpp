/*
 * Builds the world that battle scene tests run in, without the packed game content. The
 * constructor writes small packages into the install folder, makes the current screens and creates
 * the canvas, camera and ground. A test then calls load or prepare to read a battle file into the
 * global game state, installMap if it goes through map loading, and loadedMediator before
 * runScene. Much of that state is static and outlives a test, so the destructor puts it back.
 */
#include "scene/SceneTest.h"

#include "battle/ConfigDataUtils.h"
#include "battle/GameData.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/Package.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/notify/Facade.h"
#include "engine/physics/Colliders.h"
#include "engine/world/Object.h"
#include "map/tutorial/TutorialScreen.h"
#include "net/UDPManager.h"
#include "trace/Field.h"
#include "trace/RecordedConnection.h"
#include "view/camera/CameraFollow.h"

#include <nlohmann/json.hpp>

namespace kelvarra::test {
namespace {

const char* const kCanvasPaths[] = {"CountDown/Text",
                                    "pnlRespawnTime/txtRespawnTime",
                                    "pnlPlayController/btnClose",
                                    "pnlPlayController/btnPause/Image",
                                    "pnlPlayController/btnFastForward/Image",
                                    "pnlPlayController/btnInfo",
                                    "pnlSetup/btnHelp",
                                    "pnlSetup/btnSurrender",
                                    "pnlSetup/btnShowDetail",
                                    "pnlSetup/btnClose",
                                    "pnlSetup/btnMusic",
                                    "pnlSetup/btnEffect",
                                    "pnlDetail",
                                    "gameTime/Text",
                                    "Panel",
                                    "pnlHelp",
                                    "pnlHelpTop",
                                    "BattleUI",
                                    "RightPlayerInfo/cardList/Image/Text",
                                    "RightPlayerInfo/status/energy/Text",
                                    "RightPlayerInfo/status/card/Text",
                                    "RightPlayerInfo/status/btnChangeCards/Text",
                                    "RightPlayerInfo/imgHead",
                                    "LeftPlayerInfo/cardList/Image",
                                    "LeftPlayerInfo/status/energy/Text",
                                    "LeftPlayerInfo/imgHead/Text"};

// Walks the path one name at a time and creates what is absent, so paths that share a prefix share
// their parents. For "gameTime/Text" the first slash is at 8, the next search starts at 9, and the
// last name ends at the path's size, 13; start then becomes 14 and the loop stops.
engine::Object& ensurePath(engine::Object& root, std::string_view path) {
    engine::Object* at = &root;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string name(path.substr(start, slash - start));
        engine::Object* next = at->find(name);
        // A match counts only if it is a direct child. A same-named object elsewhere would
        // otherwise be taken for this step and the path would go on under the wrong parent.
        at = next != nullptr && next->parent() == at ? next : &engine::Object::create(name, at);
        start = slash + 1;
    }
    return *at;
}

// The file's path is in lower case while the package inside keeps its spelling: "Prefabs/card" is
// stored as res/prefabs/card.object and names itself Res/Prefabs/card.object.
void installIn(const std::string& folder, const std::string& path, const std::string& json) {
    const std::string package = "Res/" + path + ".object";
    engine::files::write(folder + "/" + engine::lowerCase(package), engine::PackageContent{package, json}.encode());
}

const char* const kCardTemplate = R"({"name": "card", "children": [{"name": "root", "children": [
    {"name": "cardDetail", "children": [{"name": "Text"}, {"name": "Image"}, {"name": "energyImage"},
        {"name": "levelImage"}, {"name": "cardBg"}, {"name": "imgNameDi"}, {"name": "frame"}]},
    {"name": "back"}]}]})";

} // namespace

SceneTest::SceneTest() {
    // An empty manifest is enough for templates that depend on nothing; installMap later
    // overwrites it.
    engine::files::write(m_installed + "/StreamingAssets", engine::Manifest({}).encode());
    installIn(m_installed, "Prefabs/card", kCardTemplate);
    for (const char* path :
         {"UI/Joystick/Joystick", "Prefabs/Battle/btnDrawCard", "Prefabs/AttackDistance", "Prefabs/Projection"}) {
        installIn(m_installed, path, R"({"name": "made"})");
    }
    BattleScreen::setCurrent(m_screen);
    TutorialScreen::setCurrent(std::make_shared<TutorialScreen>());
    m_canvas = &engine::Object::create("Canvas");
    for (const char* path : kCanvasPaths) {
        ensurePath(*m_canvas, path);
    }
    engine::Object& camera = engine::Object::create("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<CameraFollow>();
    engine::Object& ground = engine::Object::create("ground");
    ground.setLayer(9);
    ground.addComponent<engine::BoxCollider>().size = {200, 1, 200};
    // The box is 1 thick and centred at -0.5, so its top face lies at height 0, where the tests
    // place their ground points.
    ground.transform().setPosition({0, -0.5F, 0});
}

SceneTest::~SceneTest() {
    // The mediator is registered only by loadedMediator, so a test that never called it has
    // nothing to remove.
    if (m_mediator) {
        engine::Facade::removeMediator(BattleMediator::NAME);
    }
    BattleScreen::setCurrent(nullptr);
    TutorialScreen::setCurrent(nullptr);
    // An offline prepare does not reset this packet, so a match left by an online test would carry
    // over into the next one.
    UDPManager::g_gameMatchedPacket = nullptr;
    GameData::g_bPause = false;
    GameData::g_map = nullptr;
    GameData::Clear();
    GameData::g_connection = nullptr;
}

void SceneTest::prepare(bool online, const char* battle) {
    // The file is kept in a member because load hands the same battle to loadField after this
    // method returns.
    m_file = BattleFile::read(std::string(KELVARRA_SOURCE_DIR "/tests/battles/") + battle + ".json");
    // The packet is copied out of a temporary connection, so the change to player 0 below touches
    // this test's copy and not the recording.
    m_packet = std::make_shared<Packet::GameInitPacket>(*RecordedConnection(m_file->battle).initPacket());
    m_packet->mutable_players(0)->set_aiopen(0);
    if (online) {
        UDPManager::g_gameMatchedPacket = std::make_shared<Packet::GameMatchedPacket>();
        UDPManager::g_gameMatchedPacket->set_gameid(7);
    }
    UDPManager::Instance().Init(1, m_packet, readMapInfo(m_file->battle.at("mapInfo")));
    GameData::g_bRplayMode = false;
    GameData::g_GameType = m_packet->gametype();
    loadCatalogues(m_file->tables);
    ConfigDataUtils::Instance().setData(nlohmann::json::parse(m_file->battle.at("config").text()));
}

void SceneTest::load(bool online, const char* battle) {
    prepare(online, battle);
    // Needs the file, tables and connection that prepare has just set up, so the order is fixed.
    loadField(*m_file);
}

void SceneTest::installMap(bool withScenery) const {
    if (withScenery) {
        installTemplate("Level/Map1/MapLevel1", R"({"children": [{"name": "d1"}]})");
    }
    installTemplate("Level/Map1/Positions", R"({"children": [
        {"name": "BaseList", "children": [{"name": "1", "position": [-14.01, 0, -2.32]},
                                          {"name": "2", "position": [13.9, 0, 1.63]}]},
        {"name": "TowerList", "children": [{"name": "1", "position": [-7.83, 0, 4.83]},
            {"name": "2", "position": [-5.86, 0, -5.83]}, {"name": "3", "position": [7.62, 0, -5.32]},
            {"name": "4", "position": [6.19, 0, 5.99]}]}]})");
    // Every cell walkable and buildable.
    const std::string cells(44 * 30, '\3');
    // The grid is 44 by 30 units with a node radius of 0.5, so a node is 1 unit wide and the data
    // holds 44 * 30 = 1320 bytes, one for each node. A change to the size or radius below needs a
    // new byte count here.
    engine::files::write(m_installed + "/res/level/map1/map1.bytes",
                         engine::PackageContent{"Res/Level/Map1/map1.bytes", cells}.encode());
    // Replaces the constructor's manifest with one that lists the cell data as a dependency of the
    // path grid's template. The names are in lower case, like the stored files.
    engine::files::write(m_installed + "/StreamingAssets",
                         engine::Manifest(engine::Manifest::Table{
                                              {"res/prefabs/battle/astarmap1.object", {"res/level/map1/map1.bytes"}}})
                             .encode());
    installTemplate("Prefabs/Battle/AStarMap1", R"({"components": {"Terrain": {"gridWorldSize": [44, 30],
        "nodeRadius": 0.5, "data": "Res/Level/Map1/map1.bytes"}}})");
}

std::shared_ptr<BattleMediator> SceneTest::loadedMediator() {
    // Does by hand what loading would otherwise do over many frames: it creates the logic,
    // initialises it and moves the progress to kLoaded. The battle's global state must exist
    // first, so call load before this.
    m_mediator = std::make_shared<BattleMediator>(*m_canvas);
    engine::Facade::registerMediator(m_mediator);
    m_mediator->logicMB = std::make_unique<BattleLogicMB>();
    m_mediator->logicMB->battleLogic = std::make_unique<BattleLogic>();
    m_mediator->logicMB->battleLogic->init();
    m_mediator->m_nProgress = BattleMediator::kLoaded;
    return m_mediator;
}

void SceneTest::runScene(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The engine's frame comes before the mediator's update. The mediator is used without a
        // check, so loadedMediator must have run.
        m_engine.frame(1.0F / 60);
        m_mediator->update();
    }
}

void SceneTest::installTemplate(const std::string& path, const std::string& json) const {
    installIn(m_installed, path, json);
}

engine::Object& SceneTest::canvasChild(std::string_view path) const {
    return m_canvas->at(path);
}

const std::string& SceneTest::textOf(std::string_view path) const {
    // The method returns a reference, so the empty result for an element that was never given a
    // text has to outlive the call.
    static const std::string none;
    const auto found = m_screen->texts.find(&canvasChild(path));
    return found == m_screen->texts.end() ? none : found->second;
}

} // namespace kelvarra::test
