/*
 * Draws a skeletal figure inside an interface element, making the figure on creation, releasing it
 * on destruction, and mapping its points through the element's placement to target pixels.
 */
#include "engine/ui/UiSkeleton.h"

#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Object.h"

namespace kelvarra::engine {

std::string UiSkeleton::describe() const {
    return "the interface skeleton of \"" + object().name() + "\"";
}

void UiSkeleton::OnCreate() {
    createFigure(*this);
}

void UiSkeleton::OnDestroy() {
    destroyFigure();
}

void UiSkeleton::build(UiDrawContext& context) {
    if (!m_state || !atlas || context.pictures == nullptr) {
        return;
    }
    const UiPlacement place = rect().placement();
    const FigurePlacement figure{[&](float x, float y) {
                                     return context.toPixels(place.toCanvas({x, y}));
                                 },
                                 context.pixelsPerUnit * glm::length(place.axes[1])};
    m_drawing.draw(*m_state, *atlas, *context.pictures, context.list, context.key, figure, tint(), effectiveShader());
}

} // namespace kelvarra::engine
