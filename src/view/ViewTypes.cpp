#include "engine/world/DeclareComponent.h"
#include "view/ViewStage.h"
#include "view/buffs/BuffViewFaceScript.h"
#include "view/skeleton/SkeletonPartsView.h"
#include "view/units/ArsenalTowerController.h"
#include "view/units/VisibleTrigger.h"

namespace kelvarra {

void declareViewTypes() {
    engine::declareComponent<VisibleTrigger>("VisibleTrigger").field("bIsVisible", &VisibleTrigger::bIsVisible);
    engine::declareComponent<BartizanBowScript>("BartizanBowScript")
        .field("AnimationMR", &BartizanBowScript::AnimationMR);
    engine::declareComponent<SkeletonPartsView>("SkeletonPartsView")
        .field("CastShadow", &SkeletonPartsView::CastShadow)
        .field("BindLayerOrder", &SkeletonPartsView::BindLayerOrder);
    engine::declareComponent<BuffBindMainAnimation>("BuffBindMainAnimation");
    engine::declareComponent<LookAtCamera>("LookAtCamera");
}

} // namespace kelvarra
