/*
 * Calls the declaring functions subject by subject, host interfaces first, and passes a script
 * domain on to the message bindings.
 */
#include "app/bindings/Bindings.h"

#include "app/adaptors/HostInterfaces.h"

namespace kelvarra {

void declareBindings() {
    declareHostInterfaces();
    declareEngineBindings();
    declareServiceBindings();
    declareBattleBindings();
    declareMapBindings();
    declareNetBindings();
    declareMessageBindings();
    declareShellBindings();
    declareInterfaceBindings();
    declareLaunchBindings();
}

void registerBindings(engine::script::ScriptDomain& domain) {
    registerMessageBindings(domain);
}

} // namespace kelvarra
