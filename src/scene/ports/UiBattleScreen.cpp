/*
 * Carries out the battle scene's requests on engine components: a call names an object, the
 * matching component is looked up there, and its fields are set. Where the component is missing
 * the request has no effect, except that placeRect adds the rectangle it needs. Texts, images and
 * buttons are sought on the object itself; the stick and the ground projector are also sought
 * among its children, inactive ones included. bindJoystick hands out an adaptor that a component
 * on the stick object owns. Questions about a screen point go to the main camera for a ray, or to
 * the interface system for the graphics hit.
 */
#include "scene/ports/UiBattleScreen.h"

#include "app/services/SimpleLoader.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundProjector.h"
#include "engine/render/Material.h"
#include "engine/render/PictureAsset.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Object.h"
#include "scene/hand/BattleCardUI.h"

#include <algorithm>

namespace kelvarra {
namespace {

/// The stick control of the interface.
class UiStick final : public Joystick {
public:
    explicit UiStick(engine::UiJoystick& control) : m_control(control) {}
    bool IsDragging() const override { return m_control && m_control->dragging(); }
    void setDynamic(bool dynamic) override {
        if (m_control) {
            m_control->dynamic = dynamic;
        }
    }

private:
    // Tested before use: without a control the stick reports no drag and ignores a change of mode.
    engine::Handle<engine::UiJoystick> m_control;
};

/// Keeps the stick's adaptor as long as the stick.
class UiStickHolder final : public engine::Component {
public:
    // bindJoystick returns a bare pointer to this adaptor, so it has to stay here as long as that
    // pointer is used.
    std::unique_ptr<UiStick> stick;
};

} // namespace

void UiBattleScreen::setText(engine::Object& text, const std::string& value) {
    if (auto* const label = text.getComponent<engine::UiText>()) {
        label->text = value;
    }
}

void UiBattleScreen::setSprite(engine::Object& image, const std::string& path) {
    auto* const shown = image.getComponent<engine::UiImage>();
    if (shown == nullptr) {
        return;
    }
    // A missing picture leaves the image empty.
    shown->picture = SimpleLoader::LoadSprite(path, ".png");
}

// Turning gray off sets the Alpha shader, whatever shader the graphic had before.
void UiBattleScreen::setGray(engine::Object& image, bool gray) {
    if (auto* const graphic = image.getComponent<engine::UiGraphic>()) {
        graphic->shader = gray ? engine::Shader::Gray : engine::Shader::Alpha;
    }
}

void UiBattleScreen::setInteractable(engine::Object& button, bool interactable) {
    if (auto* const control = button.getComponent<engine::UiButton>()) {
        control->interactable = interactable;
    }
}

// The value is passed on unclamped, so the caller keeps it within 0 to 1.
void UiBattleScreen::setFill(engine::Object& image, float fill) {
    if (auto* const picture = image.getComponent<engine::UiImage>()) {
        picture->fillAmount = fill;
    }
}

void UiBattleScreen::onClick(engine::Object& button, std::function<void()> handler) {
    if (auto* const control = button.getComponent<engine::UiButton>()) {
        // Adding alone would leave the earlier handlers in place, and one click would run them
        // all.
        control->clicked.clear();
        control->clicked.add(std::move(handler));
    }
}

Joystick* UiBattleScreen::bindJoystick(engine::Object& stick, std::function<void(glm::vec2)> onChange) {
    auto* const control = stick.getComponentInChildren<engine::UiJoystick>(engine::Search::InactiveToo);
    if (control == nullptr) {
        return nullptr;
    }
    // The template names its pictures; they are loaded with the stick.
    for (const engine::UiImage* image : stick.getComponentsInChildren<engine::UiImage>(engine::Search::InactiveToo)) {
        if (!image->picture.empty()) {
            SimpleLoader::_Load<engine::PictureAsset>(image->picture);
        }
    }
    // Unlike onClick this keeps the handlers already there, so a stick bound twice would report to
    // both.
    control->valueChanged.add(std::move(onChange));
    auto& holder = stick.addComponent<UiStickHolder>();
    holder.stick = std::make_unique<UiStick>(*control);
    return holder.stick.get();
}

void UiBattleScreen::placeRect(engine::Object& rect, glm::vec2 size, glm::vec2 anchor, glm::vec2 anchoredPosition) {
    // An object that has no rectangle yet gets one, so plain objects can be laid out too.
    auto* element = rect.getComponent<engine::UiRect>();
    if (element == nullptr) {
        element = &rect.addComponent<engine::UiRect>();
    }
    element->setFixed(anchor, size);
    element->position = anchoredPosition;
}

void UiBattleScreen::setProjectorSize(engine::Object& projector, float size) {
    if (auto* const ground = projector.getComponentInChildren<engine::GroundProjector>(engine::Search::InactiveToo)) {
        ground->orthographicSize = size;
    }
}

void UiBattleScreen::setProjectorMaterial(engine::Object& projector, const std::string& material) {
    if (auto* const ground = projector.getComponentInChildren<engine::GroundProjector>(engine::Search::InactiveToo)) {
        ground->material = SimpleLoader::Load<engine::Material>(material + std::string(engine::Material::kSuffix));
    }
}

std::optional<engine::Ray> UiBattleScreen::screenRay(glm::vec2 screen) const {
    // Looked up at each call, so a change of main camera takes effect with the next ray.
    const engine::Camera* const camera = engine::Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    return camera->screenRay(screen);
}

bool UiBattleScreen::isOverCardList(glm::vec2 screen) const {
    // Any hit counts, not only the topmost: the labels on the hand's buttons lie on other layers.
    return std::ranges::any_of(
        engine::service<engine::UiSystem>().raycastAll(screen),
        [](const engine::UiGraphic* hit) { return hit->object().layer() == BattleCardUI::kCardListLayer; });
}

bool UiBattleScreen::isTouchDevice() const {
    // False until the first touch, even on a device that has a touch screen.
    return engine::service<engine::Input>().touchSeen();
}

} // namespace kelvarra
