/*
 * Registers five interface components, each under its own class name. InstantCanvas also exposes
 * its template name, and BtnIconTextChange its two parts and the method that lays them out; the
 * others are registered by name alone.
 */
#include "app/ui/AppUiTypes.h"

#include "app/ui/BtnIconTextChange.h"
#include "app/ui/ButtonView.h"
#include "app/ui/CanvasAspect.h"
#include "engine/world/DeclareComponent.h"

namespace kelvarra {

void declareAppUiTypes() {
    engine::declareComponent<CanvasFixedWidth>("CanvasFixedWidth");
    engine::declareComponent<InstantCanvas>("InstantCanvas").field("Canvas", &InstantCanvas::Canvas);
    engine::declareComponent<ImageFixedWidth>("ImageFixedWidth");
    engine::declareComponent<BtnIconTextChange>("BtnIconTextChange")
        .field("imgIcon", &BtnIconTextChange::imgIcon)
        .field("lblVal", &BtnIconTextChange::lblVal)
        .method("updateIconText", &BtnIconTextChange::updateIconText);
    engine::declareComponent<ButtonView>("ButtonView");
}

} // namespace kelvarra
