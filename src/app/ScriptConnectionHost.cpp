/*
 * Bridges the battle connection to the application: network errors become calls on a view request,
 * while battle outcomes go to a static script method through the script domain.
 */
#include "app/ScriptConnectionHost.h"

#include "app/ScriptHosting.h"
#include "app/StartAppUI.h"
#include "scene/requests/AlertRequest.h"

namespace kelvarra {

void ScriptConnectionHost::showNetworkError() {
    NetErrorViewRequest::Show();
}

void ScriptConnectionHost::hideNetworkError() {
    NetErrorViewRequest::Hide();
}

void ScriptConnectionHost::saveOutcome(const BattleOutcome& outcome) {
    engine::script::ScriptDomain& domain = requireDomain();
    // The values are passed by position, and their number has to match the 5 given to findStatic.
    const engine::Value arguments[] = {outcome.opponentId, outcome.win, outcome.ownRace, outcome.opponentRace,
                                       outcome.offline};
    domain.invokeStatic(domain.findStatic(domain.type(kResultUpload), "Save", 5), arguments);
}

bool ScriptConnectionHost::saveResult(const BattleOutcome& outcome) {
    engine::script::ScriptDomain* const domain = StartAppUI::domain();
    // Without a domain the type stays null, so the test below returns false before it touches the
    // domain.
    const engine::script::ScriptType* const upload = domain != nullptr ? domain->findType(kResultUpload) : nullptr;
    if (upload == nullptr || !domain->findStatic(*upload, "Save", 5)) {
        return false;
    }
    ScriptConnectionHost().saveOutcome(outcome);
    return true;
}

} // namespace kelvarra
