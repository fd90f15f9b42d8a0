#pragma once

// The host members that scripts call. A binding is one line in a `declare` chain (engine/reflect/Declare.h), whose
// conversions are deduced from the C++ types; the files are by subject.

#include "engine/script/ScriptDomain.h"

namespace kelvarra {

/// Declares the host types and members that scripts see. Harmless to repeat.
void declareBindings();
/// Gives `domain` the globals and resolvers that declarations cannot express.
void registerBindings(engine::script::ScriptDomain& domain);

void declareEngineBindings();
void declareServiceBindings();
void declareBattleBindings();
void declareMapBindings();
void declareNetBindings();
void declareMessageBindings();
void registerMessageBindings(engine::script::ScriptDomain& domain);
void declareShellBindings();
void declareInterfaceBindings();
void declareLaunchBindings();
/// The requests, views and movie shots of the meta-game screens.
void declareScriptLayerBindings();

} // namespace kelvarra
