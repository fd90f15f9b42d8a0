#pragma once

#include "engine/world/Geometry.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kelvarra {

namespace engine {
class Object;
}

/// The virtual stick of the local hero.
class Joystick {
public:
    virtual ~Joystick() = default;
    virtual bool IsDragging() const = 0;
    /// The control switches to its dynamic mode.
    virtual void setDynamic(bool dynamic) = 0;
};

/// What the battle scene asks of the interface's controls, the main camera, the sound and the script layer. Objects
/// are the canvas objects that carry the control. This base draws nothing, plays nothing and answers no: it is the
/// screen of a battle without a window, which must be set as such, and no rule of the battle depends on what it
/// answers.
class BattleScreen {
public:
    virtual ~BattleScreen() = default;

    /// The one that the battle scene uses. Until one is set, the base, with an error in the log, once.
    static BattleScreen& current();
    /// Null uninstalls it.
    static void setCurrent(std::shared_ptr<BattleScreen> screen);

    // Controls. A sprite path is short, without its ".png"; a missing sprite leaves the image empty.

    virtual void setText(engine::Object& /*text*/, const std::string& /*value*/) {}
    virtual void setSprite(engine::Object& /*image*/, const std::string& /*path*/) {}
    /// Gray shows a control as unavailable.
    virtual void setGray(engine::Object& /*image*/, bool /*gray*/) {}
    virtual void setInteractable(engine::Object& /*button*/, bool /*interactable*/) {}
    /// The fill of a bar, 0 to 1.
    virtual void setFill(engine::Object& /*image*/, float /*fill*/) {}
    /// Replaces the button's click handler.
    virtual void onClick(engine::Object& /*button*/, std::function<void()> /*handler*/) {}
    /// The stick control on `stick`, whose direction goes to `onChange`; null where there is none.
    virtual Joystick* bindJoystick(engine::Object& /*stick*/, std::function<void(glm::vec2)> /*onChange*/) {
        return nullptr;
    }
    /// Lays out an interface rectangle: its size, one anchor point that is also its pivot (0 to 1 of the parent),
    /// and its position from that anchor. This base only moves the object to that position.
    virtual void placeRect(engine::Object& rect, glm::vec2 size, glm::vec2 anchor, glm::vec2 anchoredPosition);
    /// The orthographic size of the ground projector on `projector`.
    virtual void setProjectorSize(engine::Object& /*projector*/, float /*size*/) {}
    /// A material path is short, as "Materials/Projection1".
    virtual void setProjectorMaterial(engine::Object& /*projector*/, const std::string& /*material*/) {}

    // The main camera. Screen positions are pixels from the bottom left.

    /// The ray from the main camera through a screen point; none without a camera.
    virtual std::optional<engine::Ray> screenRay(glm::vec2 /*screen*/) const { return std::nullopt; }
    /// Whether an interface object of the hand's layer lies under the screen point.
    virtual bool isOverCardList(glm::vec2 /*screen*/) const { return false; }

    // Sound, settings that the audio manager keeps.

    virtual void playSound(const std::string& /*path*/) {}
    virtual void setMusic(bool /*on*/) {}
    virtual void setSoundEffects(bool /*on*/) {}

    // The script layer.

    /// The OK-and-cancel dialog.
    virtual void confirm(const std::string& /*text*/, std::function<void()> /*ok*/, std::function<void()> /*cancel*/) {}
    /// Calls the scripts' static result report with these five numbers. False when the scripts have none.
    virtual bool saveResult(int /*opponentId*/, int /*win*/, int /*ownRace*/, int /*opponentRace*/, int /*offline*/) {
        return false;
    }
    virtual void showNetworkError() {}
    /// Opens a script screen over `parent`.
    virtual void showModal(engine::Object& /*parent*/, const std::string& /*templatePath*/,
                           const std::string& /*mediator*/) {}
    /// The touch devices place a selected card when the first touch ends.
    virtual bool isTouchDevice() const { return false; }
};

} // namespace kelvarra
