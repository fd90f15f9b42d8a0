/*
 * Copies the shadow setting to the parts at start and, while BindLayerOrder is set, keeps their
 * draw order equal to that of the parent's figure.
 */
#include "view/skeleton/SkeletonPartsView.h"

#include "engine/skeleton/SkeletonVisual.h"
#include "engine/world/Object.h"

namespace kelvarra {

void SkeletonPartsView::OnStart() {
    if (auto* const parts = object().getComponent<engine::SkeletonParts>()) {
        parts->castsShadow = CastShadow;
    }
}

void SkeletonPartsView::OnFrame() {
    // Looked up anew each frame, so a change of parent takes effect on the next.
    engine::Object* const parent = object().parent();
    auto* const parts = object().getComponent<engine::SkeletonParts>();
    if (!BindLayerOrder || parent == nullptr || parts == nullptr) {
        return;
    }
    if (const auto* const figure = parent->getComponent<engine::SkeletonVisual>()) {
        parts->sortingOrder = figure->sortingOrder;
    }
}

} // namespace kelvarra
