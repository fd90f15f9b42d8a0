#include "app/StartScene.h"

#include "app/services/SimpleLoader.h"
#include "app/services/update/VersionMgr.h"
#include "engine/core/Engine.h"

namespace kelvarra {

void StartScene::Initialize() {
    // The local version file decides where every file comes from, the manifest and the start scene included.
    VersionMgr::create().GetClientVersion();
    if (engine::world().activeSceneName() != kSceneName) {
        SimpleLoader::LoadScene(kSceneName);
    }
}

} // namespace kelvarra
