// The loading chain: the effect preload, then the map, the path grid and its cells, each a stepwise routine.

#include "app/services/AppTools.h"
#include "app/services/AssetbundleLoader.h"
#include "app/services/RoutineManager.h"
#include "app/services/SimpleLoader.h"
#include "battle/GameData.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "map/MapFactory.h"
#include "map/terrain/PathRequestManager.h"
#include "map/terrain/Terrain.h"
#include "net/NetPacket.pb.h"
#include "net/UDPManager.h"
#include "scene/mediator/BattleMediator.h"
#include "view/effects/LoadPreloadRes.h"

#include <cstdio>

namespace kelvarra {
namespace {

// The preload fills the progress from 0 to 90, so a fraction of 0.5 shows 45. The map, the path
// object and the grid follow with the marks below.
constexpr float kPreloadShare = 90;
// These two marks are one kStepShare apart, so a step that reports its own load from the previous
// mark ends at the next: 90 + 3 = 93, then 96.
constexpr float kMapDone = 93;
constexpr float kAStarDone = 96;
constexpr float kGridDone = 100;
/// Each asset's share of the progress.
constexpr float kStepShare = 3;
constexpr float kGridShare = 4;
constexpr float kLoadedPause = 0.2F;

// The cast is unchecked: the map stored in GameData has to be a MapObject.
MapObject& map() {
    return static_cast<MapObject&>(GameData::map());
}

} // namespace

// The map must be made first, since the later steps read their asset paths from it. The callback
// holds the mediator weakly, so a preload that outlasts the battle scene finds nothing to report
// to and does not keep it alive.
void BattleMediator::Start() {
    GameData::g_map = makeMap(GameData::g_GameType, connection().MapInfo());
    GameData::InitGameConfig();
    LoadPreloadRes::LoadNext([self = weak_from_this()](float fraction) {
        if (const auto mediator = self.lock()) {
            mediator->onPreloadProgress(fraction);
        }
    });
}

// A fraction of 1 starts the chain instead of setting a mark, so it has to be reported once per
// load.
void BattleMediator::onPreloadProgress(float fraction) {
    if (fraction < 1) {
        m_nProgress = kPreloadShare * fraction;
    } else {
        RoutineManager::DoRoutine(InitMap(weak_from_this()));
    }
}

// Loads a template, creates an object from it and gives it the name. The result goes through the
// instance pointer, so the caller must await this routine while its variable lives; null there
// means failure. The text parameters are taken by value because the routine is suspended and
// continues after the call expression has ended.
engine::Routine BattleMediator::loadInstance(std::weak_ptr<BattleMediator> self, std::string path, std::string name,
                                             float from, engine::Object** instance) {
    const std::string fullPath = "res/" + path + engine::ObjectTemplate::kSuffix;
    // The load may outlive this routine.
    auto loaded = std::make_shared<std::shared_ptr<engine::ObjectTemplate>>();
    const auto deliver = [loaded](const AssetbundleLoader::AssetPtr& asset) {
        *loaded = std::dynamic_pointer_cast<engine::ObjectTemplate>(asset);
    };
    // The step's end sets its own mark, once the asset is there.
    const auto progress = [self, from](float p) {
        // With a start of 90 and half of the asset loaded, the progress becomes 90 + 3 * 0.5 =
        // 91.5.
        if (const auto mediator = self.lock(); mediator && p < 1) {
            mediator->m_nProgress = from + kStepShare * p;
        }
    };
    co_await RoutineManager::DoRoutine(AssetbundleLoader::LoadAsync(fullPath, deliver, progress));
    *instance = nullptr;
    if (!*loaded) {
        engine::log::error("The battle cannot load: the template " + fullPath + " is missing or is no object.");
        if (const auto mediator = self.lock()) {
            mediator->m_bFailed = true;
        }
        co_return;
    }
    *instance = (*loaded)->instantiate();
    (*instance)->setName(name);
}

engine::Routine BattleMediator::InitMap(std::weak_ptr<BattleMediator> self) {
    AppTools::Log("InitMap ...!");
    engine::Object* level = nullptr;
    co_await loadInstance(self, map().m_strMapPath, "map", kPreloadShare, &level);
    // Locked only after the wait, as the mediator may have gone while the map was loading. From
    // here on the pointer keeps it alive until the routine ends.
    const auto mediator = self.lock();
    if (level == nullptr || !mediator) {
        co_return;
    }
    engine::Object* positions = SimpleLoader::InstantiateObject(map().m_strPositionPath);
    if (positions == nullptr) {
        engine::log::error("The battle cannot load: the layout " + map().m_strPositionPath + " is missing.");
        mediator->m_bFailed = true;
        co_return;
    }
    positions->setName("Positions");
    map().Init();
    // BattleStart refuses to run until this exists. The level is handed over before Init is
    // called.
    mediator->logicMB = std::make_unique<BattleLogicMB>();
    mediator->logicMB->MapLevel = level;
    mediator->logicMB->Init();
    mediator->m_nProgress = kMapDone;
    // Not awaited: this routine ends and the next one carries the chain on by itself.
    RoutineManager::DoRoutine(InitAStar(self));
}

engine::Routine BattleMediator::InitAStar(std::weak_ptr<BattleMediator> self) {
    engine::Object* grid = nullptr;
    // InitTerrain looks the object up by this name, so the two texts must stay equal.
    co_await loadInstance(self, map().m_strAStarPath, "AStar", kMapDone, &grid);
    if (const auto mediator = self.lock(); mediator && grid != nullptr) {
        mediator->m_nProgress = kAStarDone;
        RoutineManager::DoRoutine(InitTerrain(self));
    }
}

engine::Routine BattleMediator::InitTerrain(std::weak_ptr<BattleMediator> self) {
    engine::Object* const grid = engine::world().find("AStar");
    Terrain* const terrain = grid != nullptr ? grid->getComponent<Terrain>() : nullptr;
    if (terrain == nullptr) {
        engine::log::error("The battle cannot load: the path grid has no Terrain.");
        if (const auto mediator = self.lock()) {
            mediator->m_bFailed = true;
        }
        co_return;
    }
    terrain->Init();
    const auto progress = [self](float p) {
        if (const auto mediator = self.lock(); mediator && p < 1) {
            mediator->m_nProgress = kAStarDone + kGridShare * p;
        }
    };
    // Built on the terrain itself, so that leaving the battle before the grid is done ends the building with it.
    const engine::Handle<Terrain> built(terrain);
    co_await terrain->startRoutine(terrain->CreateGrid(progress));
    // The handle is empty if the terrain was destroyed during the wait, so the plain terrain
    // pointer must not be used below this point.
    if (!built) {
        co_return;
    }
    // Attached before the progress reaches kLoaded, because that mark lets update start the
    // battle, which needs the path service.
    PathRequestManager::attachTo(*built);
    if (const auto mediator = self.lock()) {
        mediator->m_nProgress = kGridDone;
    }
    // During this pause update keeps sending the full 100; the switch to kLoaded afterwards ends
    // the progress reports.
    co_await engine::seconds(kLoadedPause);
    if (const auto mediator = self.lock()) {
        mediator->m_nProgress = kLoaded;
        mediator->noteTime("battle loaded");
    }
}

void BattleMediator::noteTime(const std::string& what) const {
    const engine::Time& time = engine::frameTime();
    // The line is cut to 127 characters plus the terminator, so a long description loses its end
    // but does not overrun the buffer.
    char line[128];
    std::snprintf(line, sizeof line, "%s %.2f s and %lld frames after the battle scene opened", what.c_str(),
                  time.realNow() - m_openedAt, static_cast<long long>(time.frame() - m_openedInFrame));
    engine::log::info(line);
}

} // namespace kelvarra
