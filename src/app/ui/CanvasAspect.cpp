/*
 * Fits canvases and full-screen pictures to the shape of the screen. The aspect rule turns the
 * screen's ratio into a scaler weight of 0 or 1, which the two canvas components apply once at
 * creation. ImageFixedWidth later copies that weight and the reference resolution from its
 * parent's scaler into statics, so the rule has to be applied to that scaler first.
 */
#include "app/ui/CanvasAspect.h"

#include "app/services/SimpleLoader.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Object.h"

#include <stdexcept>

namespace kelvarra {
namespace {

glm::vec2 screenSize() {
    return engine::service<engine::UiSystem>().screenSize();
}

} // namespace

float ImageFixedWidth::csMatchWidthOrHeight = 0;
float ImageFixedWidth::csReferenceResolutionX = 0;
float ImageFixedWidth::csReferenceResolutionY = 0;

float aspectMatch(glm::vec2 screen) {
    const float ratio = screen.x / screen.y;
    // 1920x1080 gives about 1.778 and so 1; 1280x800 gives 1.6 and so 0.
    return ratio > kWideAspect ? 1.0F : 0.0F;
}

void applyAspectRule(engine::UiScaler& scaler) {
    scaler.matchWidthOrHeight = aspectMatch(screenSize());
}

void CanvasFixedWidth::OnCreate() {
    applyAspectRule(object().component<engine::UiScaler>());
}

void InstantCanvas::OnCreate() {
    engine::Object* const canvas = SimpleLoader::InstantiateObject("Prefabs/Canvas/" + Canvas + "canvas");
    if (canvas == nullptr) {
        throw std::runtime_error("there is no canvas template \"Prefabs/Canvas/" + Canvas + "canvas\"");
    }
    canvas->setName("Canvas");
    canvas->setParent(&object(), engine::Keep::WorldPlace);
    applyAspectRule(canvas->component<engine::UiScaler>());
}

void ImageFixedWidth::forget() {
    csMatchWidthOrHeight = 0;
    csReferenceResolutionX = 0;
    csReferenceResolutionY = 0;
}

void ImageFixedWidth::OnEnable() {
    if (m_scaled) {
        return;
    }
    m_scaled = true;
    // A reference width of 0 means that nothing has been read yet. Once it is set, later images
    // use the stored numbers and need no parent with a scaler.
    if (csReferenceResolutionX == 0) {
        const engine::Object* const parent = object().parent();
        if (parent == nullptr) {
            throw std::runtime_error("\"" + object().name() + "\" has no parent with a canvas scaler");
        }
        const engine::UiScaler& scaler = parent->component<engine::UiScaler>();
        csMatchWidthOrHeight = scaler.matchWidthOrHeight;
        csReferenceResolutionX = scaler.referenceResolution.x;
        csReferenceResolutionY = scaler.referenceResolution.y;
    }
    // With a reference of 1920x1080 and weight 0, a 1024x768 screen gives 1920 / 1024 * 768 /
    // 1080, about 1.333, plus 0.002.
    const glm::vec2 screen = screenSize();
    const float width = screen.x;
    const float height = screen.y;
    // In single precision, left to right as written.
    const float scale = csMatchWidthOrHeight == 0
                            ? csReferenceResolutionX / width * height / csReferenceResolutionY + 0.002F
                            : csReferenceResolutionY / height * width / csReferenceResolutionX + 0.002F;
    transform().setLocalScale({scale, scale, 1});
}

} // namespace kelvarra
