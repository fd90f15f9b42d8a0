/*
 * Builds one persistent object with its own canvas, a backdrop panel and a label, and reuses it
 * for each message. Showing a message sets the label, sizes the panel to it, activates the panel
 * and restarts the age. The frame step then counts the age up, holds the message, fades backdrop
 * and text together and finally switches the panel off. The component sits on the root, which
 * stays active while the panel below it comes and goes.
 */
#include "engine/ui/Toast.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"

#include <algorithm>

namespace kelvarra::engine {
namespace {

/// Above any screen of the game.
constexpr int kSortingOrder = 30000;
constexpr Color kBackdrop{0.08F, 0.09F, 0.12F, 0.85F};

Object& makeToastObject() {
    Object& root = Object::create("Toast");
    root.makePersistent();
    root.addComponent<UiRect>();
    auto& canvas = root.addComponent<UiCanvas>();
    canvas.sortingOrder = kSortingOrder;
    root.addComponent<UiScaler>().matchWidthOrHeight = 0.5F;

    Object& panel = Object::create("panel", &root);
    auto& frame = panel.addComponent<UiRect>();
    frame.setFixed({0.5F, 0}, {200, 72});
    frame.pivot = {0.5F, 0};
    frame.position = {0, 140};
    auto& backdrop = panel.addComponent<UiImage>();
    backdrop.color = kBackdrop;
    backdrop.raycastTarget = false;

    Object& label = Object::create("text", &panel);
    label.addComponent<UiRect>().stretch(16);
    auto& text = label.addComponent<UiText>();
    text.fontSize = 34;
    // Starts hidden, in step with `m_age`, which starts at its end.
    panel.setActive(false);
    return root;
}

// The path follows the names given in `makeToastObject`; renaming an object there means changing
// it here.
UiText& labelOf(Object& root) {
    return root.find("panel/text")->component<UiText>();
}

} // namespace

Toast& Toast::instance() {
    for (Object* const root : world().roots()) {
        if (Toast* const existing = root->getComponent<Toast>()) {
            return *existing;
        }
    }
    return makeToastObject().addComponent<Toast>();
}

void Toast::show(const std::string& text) {
    Object& panel = *object().find("panel");
    UiText& label = labelOf(object());
    // Set before measuring, since the panel's width comes from this text: 300 wide gives a panel
    // of 364.
    label.text = text;
    // The panel hugs the text, with room round it.
    panel.component<UiRect>().size = {label.preferredSize().x + 64, 72};
    panel.setActive(true);
    m_age = 0;
}

void Toast::OnFrame() {
    if (m_age >= kShown + kFading) {
        return;
    }
    m_age += frameTime().realDelta();
    Object& panel = *object().find("panel");
    // At age 2.15 this is 1 - 0.15 / 0.3 = 0.5. Before 2.0 the value exceeds 1, and the clamp
    // keeps the toast opaque.
    const float alpha = std::clamp(1 - (m_age - kShown) / kFading, 0.0F, 1.0F);
    panel.component<UiImage>().color = kBackdrop.withAlpha(kBackdrop.a * alpha);
    labelOf(object()).color = Color::white().withAlpha(alpha);
    if (alpha <= 0) {
        panel.setActive(false);
    }
}

void showToast(const std::string& text) {
    Toast::instance().show(text);
}

} // namespace kelvarra::engine
