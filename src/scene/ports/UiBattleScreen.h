#pragma once

#include "scene/ports/BattleScreen.h"

namespace kelvarra {

/// The battle screen on the engine's interface: texts, pictures, buttons, rectangles, the stick, the main camera and
/// the ground projectors. What it asks of the script layer and the sound stays the base's, for the application to
/// add.
class UiBattleScreen : public BattleScreen {
public:
    void setText(engine::Object& text, const std::string& value) override;
    void setSprite(engine::Object& image, const std::string& path) override;
    void setGray(engine::Object& image, bool gray) override;
    void setInteractable(engine::Object& button, bool interactable) override;
    void setFill(engine::Object& image, float fill) override;
    void onClick(engine::Object& button, std::function<void()> handler) override;
    Joystick* bindJoystick(engine::Object& stick, std::function<void(glm::vec2)> onChange) override;
    void placeRect(engine::Object& rect, glm::vec2 size, glm::vec2 anchor, glm::vec2 anchoredPosition) override;
    void setProjectorSize(engine::Object& projector, float size) override;
    void setProjectorMaterial(engine::Object& projector, const std::string& material) override;
    std::optional<engine::Ray> screenRay(glm::vec2 screen) const override;
    bool isOverCardList(glm::vec2 screen) const override;
    /// Once a finger has touched the screen.
    bool isTouchDevice() const override;
};

} // namespace kelvarra
