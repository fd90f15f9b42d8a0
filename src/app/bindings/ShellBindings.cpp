#include "app/SDKManager.h"
#include "app/bindings/Bindings.h"
#include "scene/requests/DialogUtils.h"

namespace kelvarra {

void declareShellBindings() {
    declareRequestBindings();
}

} // namespace kelvarra
