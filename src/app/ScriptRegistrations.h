#pragma once

#include "engine/script/ScriptDomain.h"

namespace kelvarra {

/// Registers in `domain`, in this order: the eight adaptors, the callback signatures that scripts may hand to host
/// code, the add-component and get-component redirections, and the bindings. Throws on a second registration.
void registerScriptHost(engine::script::ScriptDomain& domain);

/// The redirections of a scene object's AddComponent(T) and GetComponent(T), for script classes and host types alike.
engine::Value AddComponent(engine::script::ScriptDomain& domain, engine::Arguments arguments);
engine::Value GetComponent(engine::script::ScriptDomain& domain, engine::Arguments arguments);

} // namespace kelvarra
