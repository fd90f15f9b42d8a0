/*
 * Rounds the label's advance width to the nearest whole pixel: 10.4 gives 10, 10.5 gives 11.
 */
#include "app/looks/StringUtils.h"

#include "engine/ui/UiGraphic.h"

#include <cmath>

namespace kelvarra {

int StringUtils::getTotalLength(engine::UiText& label) {
    return static_cast<int>(std::lround(label.advanceWidth()));
}

} // namespace kelvarra
