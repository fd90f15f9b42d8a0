/*
 * Runs the start-up steps in a fixed order: the services come first, and the start scene comes
 * last, when types, hosting and trimming are in place.
 */
#include "app/Application.h"

#include "app/BattleHosting.h"
#include "app/GameTypes.h"
#include "app/HeapTrimming.h"
#include "app/StartScene.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace kelvarra {

void startApplication(engine::Engine& engine) {
    engine.service<engine::Input>();
    engine.service<engine::UiSystem>();
    declareGameTypes();
    installBattleHosting(engine);
    installHeapTrimming(engine);
    StartScene::Initialize();
}

} // namespace kelvarra
