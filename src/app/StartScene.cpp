#include "app/StartScene.h"

#include "app/services/SimpleLoader.h"
#include "engine/core/Engine.h"

namespace kelvarra {

void StartScene::Initialize() {
    if (engine::world().activeSceneName() != kSceneName) {
        SimpleLoader::LoadScene(kSceneName);
    }
}

} // namespace kelvarra
