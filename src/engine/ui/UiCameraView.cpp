#include "engine/ui/UiCameraView.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace kelvarra::engine {

void UiCameraView::build(UiDrawContext& context) {
    if (!camera) {
        return;
    }
    const UiPlacement place = rect().placement();
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        const glm::vec2 pixel = context.toPixels(place.at(corner));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    if (high.x - low.x < 1 || high.y - low.y < 1) {
        return;
    }
    m_drawn.clear();
    Engine::current().service<Renderer>().drawCamera(*camera, m_drawn, 0,
                                                     {low.x, low.y, high.x - low.x, high.y - low.y});
    m_drawn.sort();
    context.list.addList(context.key, m_drawn);
}

} // namespace kelvarra::engine
