#include "app/services/ResourcePathManager.h"

#include "engine/core/Engine.h"

namespace kelvarra {

ResourcePathManager& ResourcePathManager::Instance() {
    static ResourcePathManager instance;
    return instance;
}

std::string ResourcePathManager::GetPersistentDataPath() const {
    return engine::Engine::current().settings().persistentFolder + "/";
}

} // namespace kelvarra
