#pragma once

#include <string>

namespace kelvarra {

namespace engine {
class Object;
}

/// The parked effect objects of magic units, by template path. The battle's effects provide it as an engine service;
/// without one every magic view makes its effect anew and leaves it to its unit object.
class MagicEffectPool {
public:
    virtual ~MagicEffectPool() = default;

    /// Takes a parked object of that path out of the pool; null when none is parked.
    virtual engine::Object* GetCachedMagic(const std::string& path) = 0;
    /// Parks `effect` under `path` unless an object is parked there already, in which case nothing changes.
    virtual void CacheMagic(const std::string& path, engine::Object& effect) = 0;
};

} // namespace kelvarra
