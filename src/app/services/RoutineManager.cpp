#include "app/services/RoutineManager.h"

#include "engine/world/Object.h"

namespace kelvarra {

engine::RoutineHandle RoutineManager::DoRoutine(engine::Routine routine) {
    if (!s_host) {
        Init();
    }
    return s_host->startRoutine(std::move(routine));
}

void RoutineManager::Init() {
    engine::Object& object = engine::Object::create("RoutineManager");
    s_host = object.addComponent<RoutineManagerComponent>();
    object.makePersistent();
}

} // namespace kelvarra
