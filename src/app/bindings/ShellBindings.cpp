#include "app/bindings/Bindings.h"

namespace kelvarra {

void declareShellBindings() {}

} // namespace kelvarra
