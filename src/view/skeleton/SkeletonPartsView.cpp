#include "view/skeleton/SkeletonPartsView.h"

#include "engine/world/Object.h"
#include "view/Looks.h"
#include "view/skeleton/SkeletonAnimation.h"

namespace kelvarra {

void SkeletonPartsView::OnStart() {}

void SkeletonPartsView::OnFrame() {
    if (!BindLayerOrder || object().parent() == nullptr) {
        return;
    }
    if (const SkeletonAnimation* const figure = SkeletonAnimation::on(*object().parent())) {
        looks::setSortingOrder(looks::spriteOn(object()), figure->sortingOrder());
    }
}

} // namespace kelvarra
