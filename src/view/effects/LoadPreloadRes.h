#pragma once

#include "engine/world/Object.h"
#include "engine/world/Routine.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kelvarra {

/// Instantiates the battle's bullet and magic-effect templates once per process, before the first map loads, and
/// keeps one parked object of each magic effect for the magic views to take. All of it is process-wide.
class LoadPreloadRes {
public:
    using Progress = std::function<void(float)>;

    /// Bullet templates first, then magic effects.
    static const std::vector<std::string> PreloadList;
    /// The next entry to load. It is never reset, so a second battle finds the list loaded.
    static inline std::size_t index = 0;
    /// Template path → one parked effect object, which may have died with an earlier scene.
    static inline std::map<std::string, engine::Handle<engine::Object>> CachedMagicList;
    /// The object "CacheManager", under which parked objects hang.
    static inline engine::Handle<engine::Object> m_sHolderObject;

    /// Loads the next entries one after another. `progress`, which may be empty, is told index / count after each and
    /// finally 1. An entry that cannot be loaded is logged and passed over.
    static void LoadNext(Progress progress);

    /// Takes the object parked under `path` out of the pool; null when there is none or it has died.
    static engine::Object* GetCachedMagic(const std::string& path);
    /// Parks `magic` under `path`, unless an object, even a dead one, is parked there already.
    static void CacheMagic(const std::string& path, engine::Object& magic);

private:
    /// One entry a frame, so that the battle can show the progress.
    static engine::Routine loadInTurn(Progress progress);
    static void keep(const std::string& path, engine::Object& instance);
    static void report(const Progress& progress, float value);
};

} // namespace kelvarra
