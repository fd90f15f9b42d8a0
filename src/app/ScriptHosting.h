#pragma once

#include "engine/script/ScriptDomain.h"

namespace kelvarra {

namespace engine {
class Object;
}

/// A script facade that a host component made, with its per-frame method.
class FacadeHost {
public:
    /// Looks the class up, creates the facade with `arguments` and finds its parameterless "OnUpdate" when asked.
    /// Throws, leaving the facade null, when the class is missing or the object is no facade.
    void create(engine::script::ScriptDomain* domain, const std::string& fullName, engine::Arguments arguments,
                bool withUpdate);
    /// Calls "OnUpdate"; nothing while there is no facade.
    void update() const;
    /// Calls "OnRemove", looked up now; nothing while there is no facade.
    void remove() const;

    bool exists() const { return !facade.isNil(); }

    engine::Value facade;
    const engine::script::ScriptType* type = nullptr;
    std::optional<engine::script::ScriptMethod> methodUpdate;

private:
    engine::script::ScriptDomain* m_domain = nullptr;
};

/// The domain, or a null-reference error.
engine::script::ScriptDomain& requireDomain();

} // namespace kelvarra
