/*
 * Runs the request, result view and script layer declarations as one call for the shell.
 */
#include "app/SDKManager.h"
#include "app/bindings/Bindings.h"
#include "scene/requests/DialogUtils.h"
#include "scene/requests/ResultViews.h"

namespace kelvarra {

void declareShellBindings() {
    declareRequestBindings();
    declareResultViews();
    declareScriptLayerBindings();
}

} // namespace kelvarra
