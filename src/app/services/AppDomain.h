#pragma once

namespace kelvarra {

namespace engine::script {
class ScriptDomain;
}

/// The one script domain of the process: null until the start-up component makes it, then never replaced or released,
/// so that script values that outlive the engine can still let go of it. Every host that calls scripts reaches them
/// through it.
inline engine::script::ScriptDomain* appdomain = nullptr;

} // namespace kelvarra
