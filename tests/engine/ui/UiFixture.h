#pragma once

#include "FakeDevices.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Object.h"
#include "support/EngineTest.h"

namespace kelvarra::test {

/// An engine with scripted input, the box font, a screen of `FakeGraphics::size` and one screen canvas scaled from
/// 1920 × 1080.
class UiFixture : public EngineTest {
protected:
    UiFixture() {
        m_engine.provide<engine::FontDevice>(m_font);
        m_engine.provide<engine::GraphicsDevice>(m_graphics);
        m_engine.provide<engine::InputDevice>(m_scripted);
        m_canvas.addComponent<engine::UiRect>();
        m_canvas.addComponent<engine::UiCanvas>();
        m_scaler.matchWidthOrHeight = 0.5F;
    }

    /// A child of `parent` with a rectangle of fixed `size` whose pivot sits at `anchor`, moved by `position`.
    engine::Object& element(engine::Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                            glm::vec2 size) {
        engine::Object& object = engine::Object::create(name, &parent);
        engine::UiRect& rect = object.addComponent<engine::UiRect>();
        rect.setFixed(anchor, size);
        rect.position = position;
        return object;
    }
    engine::Object& image(engine::Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size) {
        engine::Object& object = element(parent, name, anchor, position, size);
        object.addComponent<engine::UiImage>();
        return object;
    }

    /// Pixels on the screen, from the bottom left, of a point of the canvas.
    glm::vec2 screenOf(glm::vec2 canvas) const { return canvas * m_scaler.scaleFor(glm::vec2(m_graphics->size)); }
    /// The centre of an element on the screen.
    glm::vec2 centreOf(const engine::Object& object) const {
        return screenOf(object.component<engine::UiRect>().placement().at({0.5F, 0.5F}));
    }

    void tap(int pointer, glm::vec2 at) {
        m_input.down(pointer, at);
        m_input.up(pointer, at);
        runFrames();
    }

    /// Draws the screen canvases as the render system would.
    engine::DrawList drawn() {
        engine::DrawList list;
        m_engine.service<engine::UiSystem>().drawScreens(list, nullptr, 0, m_graphics->size);
        list.sort();
        return list;
    }

    std::shared_ptr<BoxFont> m_font = std::make_shared<BoxFont>();
    std::shared_ptr<FakeGraphics> m_graphics = std::make_shared<FakeGraphics>();
    std::shared_ptr<engine::ScriptedInputDevice> m_scripted = std::make_shared<engine::ScriptedInputDevice>();
    engine::ScriptedInputDevice& m_input = *m_scripted;
    engine::Object& m_canvas = engine::Object::create("Canvas");
    engine::UiScaler& m_scaler = m_canvas.addComponent<engine::UiScaler>();
};

} // namespace kelvarra::test
