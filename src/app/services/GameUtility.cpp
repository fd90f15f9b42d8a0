#include "app/services/GameUtility.h"

namespace kelvarra {

void GameUtility::SetLayer(engine::Object& root, int layer) {
    root.visit([layer](engine::Object& object) { object.setLayer(layer); });
}

} // namespace kelvarra
