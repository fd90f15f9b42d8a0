/*
 * Prepares an engine for battles with views. `installViews` sets up rendering and skeletons,
 * declares the component types under the names that templates use, and then provides the effect
 * services. The declarations are shared by the whole process, while the other steps are made for
 * the engine that is passed in.
 */
#include "engine/audio/SoundSource.h"
#include "engine/fog/Fog.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Rendering.h"
#include "engine/skeleton/SkeletonSvg.h"
#include "engine/ui/UiTypes.h"
#include "engine/world/DeclareComponent.h"
#include "view/EffectServices.h"
#include "view/EffectTypes.h"
#include "view/ViewStage.h"
#include "view/buffs/BuffViewFaceScript.h"
#include "view/skeleton/SkeletonPartsView.h"
#include "view/units/ArsenalTowerController.h"
#include "view/units/VisibleTrigger.h"

namespace kelvarra {

void installViews(engine::Engine& engine) {
    engine::installRendering(engine);
    engine::installSkeletons(engine);
    // A static's initialiser runs once, so a second engine gets its rendering, skeletons and
    // services without the types being declared again.
    static const bool declared = [] {
        engine::declareUiTypes();
        engine::declareAudioTypes();
        declareEffectTypes();
        declareViewTypes();
        return true;
    }();
    (void)declared;
    provideEffectServices(engine);
}

void declareViewTypes() {
    // The unit's template hides in the fog, and the crystal's end is a burst of particles.
    engine::declareFogTypes();
    // The strings below are the names that templates refer to, so renaming a class or a field must
    // leave its string as it is.
    engine::declareParticleTypes();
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
