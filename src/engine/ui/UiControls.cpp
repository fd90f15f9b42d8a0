/*
 * Gives interface objects their behaviour: buttons, sliders, input fields, size fitters, event
 * relays and a joystick. Pointer events start an interaction; slider and joystick then remember
 * the pointer's number and poll the input each frame until it lifts, so they need no drag events.
 * Screen points are first turned into canvas units and then measured against a rectangle's
 * placement. Controls store their new state before raising a signal, so listeners read current
 * values.
 */
#include "engine/ui/UiControls.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/LiveList.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Object.h"

#include <algorithm>

namespace kelvarra::engine {
namespace {

UiSystem& ui() {
    return service<UiSystem>();
}

Input& input() {
    return service<Input>();
}

/// A screen point in the units of the canvas that holds `element`.
glm::vec2 canvasPoint(const Object& element, glm::vec2 screen) {
    const UiCanvas* const canvas = UiCanvas::of(element);
    return canvas != nullptr ? canvas->screenToCanvas(screen, ui().screenSize()) : screen;
}

/// A move in the canvas in the units of an element's position: its parent's.
glm::vec2 inParentUnits(const UiRect& rect, glm::vec2 move) {
    // A move is a direction, so only the parent's scale and turn matter, not its place. Without a
    // parent rectangle the move is used as it is.
    const Object* const parent = rect.object().parent();
    const UiRect* const parentRect = parent != nullptr ? parent->getComponent<UiRect>() : nullptr;
    return parentRect != nullptr ? parentRect->placement().localDirection(move) : move;
}

} // namespace

// UiButton

bool UiButton::handles(PointerEventKind kind) const {
    return kind != PointerEventKind::DragBegin && kind != PointerEventKind::Drag && kind != PointerEventKind::DragEnd;
}

// Counts pointers instead of keeping flags: with two fingers on the button, one leaving still
// leaves it hovered.
void UiButton::onPointer(PointerEventKind kind, const PointerData& /*data*/) {
    switch (kind) {
    case PointerEventKind::Enter:
        ++m_hovers;
        break;
    case PointerEventKind::Exit:
        // Stops at zero because `OnDisable` clears the counts while a pointer may still be over
        // the button. A late exit would otherwise give -1, and the next enter would not count as
        // hovering.
        m_hovers = std::max(0, m_hovers - 1);
        break;
    case PointerEventKind::Down:
        ++m_presses;
        break;
    case PointerEventKind::Up:
        m_presses = std::max(0, m_presses - 1);
        break;
    case PointerEventKind::Click:
        if (interactable) {
            clicked();
        }
        break;
    default:
        break;
    }
    OnAfterFrame();
}

// Runs each frame as well as after each event, since `interactable` is a plain field and a change
// to it raises nothing. Being disabled wins over pressed, and pressed over hovered.
void UiButton::OnAfterFrame() {
    UiGraphic* const graphic = object().getComponent<UiGraphic>();
    if (graphic == nullptr) {
        return;
    }
    // A press that has slid off the button shows it at rest: letting go there will not click.
    graphic->stateTint = !interactable            ? kDisabled
                         : pressed() && hovered() ? kPressed
                         : hovered()              ? kHovered
                                                  : Color::white();
}

void UiButton::OnDisable() {
    m_hovers = 0;
    m_presses = 0;
    if (UiGraphic* const graphic = object().getComponent<UiGraphic>()) {
        graphic->stateTint = Color::white();
    }
}

// UiSlider

void UiSlider::setValue(float newValue) {
    // Clamped before the comparison, so dragging on past an end that is already reached raises no
    // further signal.
    newValue = std::clamp(newValue, 0.0F, 1.0F);
    if (newValue == value) {
        return;
    }
    value = newValue;
    refreshFill();
    valueChanged(value);
}

// Works through the anchors: a value of 0.25 spans the left quarter of the parent, and the zero
// size adds nothing to that. The value is clamped again because it is public and may have been set
// without `setValue`.
void UiSlider::refreshFill() {
    if (UiRect* const bar = fill.get()) {
        bar->anchorMin = {0, 0};
        bar->anchorMax = {std::clamp(value, 0.0F, 1.0F), 1};
        bar->position = {};
        bar->size = {0, 0};
    }
}

void UiSlider::OnStart() {
    refreshFill();
}

void UiSlider::onPointer(PointerEventKind /*kind*/, const PointerData& data) {
    if (!interactable) {
        return;
    }
    // Kept so that `OnFrame` can follow this pointer, even outside the rectangle.
    m_pointer = data.pointer;
    follow(data.position);
}

void UiSlider::OnFrame() {
    if (m_pointer < 0) {
        return;
    }
    const PointerState* const pointer = input().pointer(m_pointer);
    // Follows before testing for release, so the position at which the pointer lifts still counts.
    // Losing the pointer or `interactable` ends the drag too.
    if (pointer != nullptr && interactable) {
        follow(pointer->position);
    }
    if (pointer == nullptr || !pointer->down || !interactable) {
        m_pointer = -1;
    }
}

void UiSlider::follow(glm::vec2 screen) {
    // The fill's parent is the track; without a fill, the slider's own rectangle.
    const UiRect* track = object().getComponent<UiRect>();
    if (const UiRect* const bar = fill.get(); bar != nullptr && bar->object().parent() != nullptr) {
        track = bar->object().parent()->getComponent<UiRect>();
    }
    if (track == nullptr) {
        return;
    }
    const UiPlacement place = track->placement();
    const glm::vec2 local = place.toLocal(canvasPoint(object(), screen));
    // On a track 200 wide whose local minimum is -100, a point at -50 gives 50 / 200 = 0.25.
    // Points beyond the ends are clamped by `setValue`, and a track without width gives 0.
    setValue(place.size.x > 0 ? (local.x - place.localMin().x) / place.size.x : 0.0F);
}

// UiInputField

bool UiInputField::focused() const {
    return ui().focus() == this;
}

// Shows the caret at once; asking the device for text is left to `OnFrame`, which notices the
// change of focus.
void UiInputField::focus() {
    ui().setFocus(this);
    refreshLabel();
}

void UiInputField::onPointer(PointerEventKind /*kind*/, const PointerData& /*data*/) {
    focus();
}

void UiInputField::OnFrame() {
    const bool isFocused = focused();
    // The focus is held by `UiSystem` and can move without this field being told, so a change is
    // found by comparing with the last frame.
    if (isFocused != m_wasFocused) {
        m_wasFocused = isFocused;
        askForText(isFocused);
        refreshLabel();
    }
    if (!isFocused) {
        return;
    }
    const Input& keys = input();
    // Compared at the end, so a frame raises `textChanged` once at most, however many characters
    // came, and not at all if they were deleted again.
    const std::string before = text;
    for (const char32_t c : decodeUtf8(keys.text())) {
        // Counted in characters, not bytes, and anew for each one, so the limit also holds within
        // a burst of input.
        const auto length = static_cast<int>(decodeUtf8(text).size());
        if (c >= 0x20 && c != 0x7F && (characterLimit <= 0 || length < characterLimit)) {
            text += encodeUtf8(c);
        }
    }
    // Applied after the typed characters: "ab" and one backspace in the same frame leave "a".
    for (int i = keys.downCount(Key::Backspace); i > 0; --i) {
        popUtf8(text);
    }
    if (text != before) {
        textChanged(text);
    }
    if (keys.pressed(Key::Return)) {
        // Everything is closed before the signal goes out, so a listener may give the field the
        // focus again; the next frame then sees a fresh change and asks for text anew.
        ui().setFocus(nullptr);
        m_wasFocused = false;
        askForText(false);
        submitted(text);
    }
    refreshLabel();
}

void UiInputField::OnDisable() {
    if (m_wasFocused) {
        m_wasFocused = false;
        askForText(false);
    }
}

void UiInputField::askForText(bool wanted) {
    if (InputDevice* const device = Engine::current().findService<InputDevice>()) {
        device->setTextInput(wanted);
    }
}

void UiInputField::refreshLabel() {
    UiText* const shown = label.get();
    if (shown == nullptr) {
        return;
    }
    // Typed tags such as `<b>` must show as they are.
    shown->richText = false;
    shown->text = focused() ? text + "|" : text;
    // A line longer than the label shows its end, where the typing is.
    const float room = shown->rect().extent().x;
    // Drops whole characters from the front, by their length in UTF-8, until the rest fits. Only
    // the label's copy is cut; `text` keeps everything. The caret, being last, goes last.
    while (!shown->text.empty() && shown->preferredSize().x > room) {
        const std::u32string characters = decodeUtf8(shown->text);
        shown->text.erase(0, encodeUtf8(characters.front()).size());
    }
}

// UiSizeFitter

UiSizeFitter::UiSizeFitter() {
    LiveList<UiSizeFitter>::join(this);
}

UiSizeFitter::~UiSizeFitter() {
    LiveList<UiSizeFitter>::leave(this);
}

// Width comes before height, because wrapped text needs its final width to know its number of
// lines.
void UiSizeFitter::fit() {
    UiText* const text = object().getComponent<UiText>();
    UiRect* const rect = object().getComponent<UiRect>();
    if (text == nullptr || rect == nullptr || (!horizontal && !vertical)) {
        return;
    }
    if (horizontal) {
        rect->size.x = text->preferredSize().x;
        // Brings the anchors together, so that the size is the whole width and not an addition to
        // a stretched one. The height below is treated alike.
        rect->anchorMax.x = rect->anchorMin.x;
    }
    if (vertical) {
        // Text that does not wrap is measured with practically unlimited width.
        const float width = text->wrap ? rect->extent().x : 1e9F;
        rect->size.y = text->preferredSize(width).y;
        rect->anchorMax.y = rect->anchorMin.y;
    }
}

// UiEventRelay

void UiEventRelay::add(PointerEventKind kind, Callback callback) {
    m_entries.emplace_back(kind, std::move(callback));
}

bool UiEventRelay::handles(PointerEventKind kind) const {
    return std::ranges::any_of(m_entries, [kind](const auto& entry) { return entry.first == kind; });
}

void UiEventRelay::onPointer(PointerEventKind kind, const PointerData& data) {
    // A copy, because a callback may add to or clear the entries while this loop runs. Callbacks
    // added meanwhile are first called at the next event.
    const auto entries = m_entries;
    for (const auto& [entryKind, callback] : entries) {
        if (entryKind == kind) {
            log::guarded([&] { callback(data); });
        }
    }
}

// UiJoystick

float UiJoystick::magnitude() const {
    return glm::length(m_direction);
}

void UiJoystick::OnStart() {
    if (UiRect* const base = background.get()) {
        // Where a dynamic base returns to after each release.
        m_restPosition = base->position;
    }
}

void UiJoystick::onPointer(PointerEventKind /*kind*/, const PointerData& data) {
    // The first finger keeps the stick; others are ignored until it lifts.
    if (m_pointer >= 0 || !background) {
        return;
    }
    m_pointer = data.pointer;
    if (dynamic) {
        UiRect& base = *background;
        const glm::vec2 centre = base.placement().at({0.5F, 0.5F});
        // The gap between finger and centre is taken in canvas units, then converted for
        // `position`. The base ends up centred under the finger, so a dynamic stick starts near
        // zero.
        base.position += inParentUnits(base, canvasPoint(object(), data.position) - centre);
    }
    follow(data.position);
}

void UiJoystick::OnFrame() {
    if (m_pointer >= 0) {
        const PointerState* const pointer = input().pointer(m_pointer);
        if (pointer == nullptr || !pointer->down) {
            release();
        } else {
            follow(pointer->position);
        }
        return;
    }
    const glm::vec2 keys = keyDirection();
    // Also true when the keys are let go, as the direction is then zero; this brings the knob back
    // to the centre.
    if (keys != m_direction) {
        set(keys);
        if (UiRect* const knob = handle.get(); knob != nullptr && background) {
            knob->position = keys * std::min(background->size.x, background->size.y) * 0.5F;
        }
    }
}

void UiJoystick::OnDisable() {
    if (m_pointer >= 0) {
        release();
    }
}

// On an unscaled base of 200 x 200 the radius is 100: a finger 50 to the right gives (0.5, 0) and
// puts the handle at 50, while one 300 to the right is cut to (1, 0).
void UiJoystick::follow(glm::vec2 screen) {
    if (!background) {
        return;
    }
    const UiPlacement base = background->placement();
    // Includes the scale because the finger is measured in canvas units. The handle's position
    // further down is in the base's own units and leaves it out.
    const glm::vec2 reach = base.size * base.scale() * 0.5F;
    const float radius = std::min(reach.x, reach.y);
    if (radius <= 0) {
        return;
    }
    glm::vec2 offset = (canvasPoint(object(), screen) - base.at({0.5F, 0.5F})) / radius;
    if (glm::length(offset) > 1) {
        offset = glm::normalize(offset);
    }
    set(offset);
    // The handle lies on the base, anchored at its centre.
    if (UiRect* const knob = handle.get()) {
        knob->position = offset * std::min(background->size.x, background->size.y) * 0.5F;
    }
}

void UiJoystick::release() {
    // Cleared before the signal in `set`, so listeners already find `dragging()` false.
    m_pointer = -1;
    set({});
    if (UiRect* const knob = handle.get()) {
        knob->position = {};
    }
    if (UiRect* const base = background.get(); base != nullptr && dynamic) {
        base->position = m_restPosition;
    }
}

// The one place that changes the direction, so holding still raises no signal.
void UiJoystick::set(glm::vec2 newDirection) {
    if (newDirection == m_direction) {
        return;
    }
    m_direction = newDirection;
    valueChanged(m_direction);
}

glm::vec2 UiJoystick::keyDirection() const {
    const Input& keys = input();
    const auto either = [&](Key arrow, char letter) { return keys.held(arrow) || keys.held(Input::letter(letter)); };
    glm::vec2 pushed{0, 0};
    pushed.x += either(Key::Right, 'd') ? 1.0F : 0.0F;
    pushed.x -= either(Key::Left, 'a') ? 1.0F : 0.0F;
    pushed.y += either(Key::Up, 'w') ? 1.0F : 0.0F;
    pushed.y -= either(Key::Down, 's') ? 1.0F : 0.0F;
    // Opposite keys cancel out. Right and up give (0.71, 0.71), so a diagonal is no stronger than
    // a straight push; zero is returned as it is, since it cannot be normalized.
    return pushed == glm::vec2(0) ? pushed : glm::normalize(pushed);
}

} // namespace kelvarra::engine
