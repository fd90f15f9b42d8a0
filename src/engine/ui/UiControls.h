#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Color.h"
#include "engine/ui/Pointer.h"
#include "engine/world/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace kelvarra::engine {

class UiGraphic;
class UiImage;
class UiRect;
class UiText;

/// Shades the graphic beside it as the pointer hovers, presses, or as it is disabled, and reports clicks.
class UiButton final : public Component, public PointerHandler {
public:
    bool interactable = true;
    Signal<> clicked;

    static constexpr Color kHovered{0.96F, 0.96F, 0.96F, 1};
    static constexpr Color kPressed{0.78F, 0.78F, 0.78F, 1};
    static constexpr Color kDisabled{0.78F, 0.78F, 0.78F, 0.5F};

    bool hovered() const { return m_hovers > 0; }
    bool pressed() const { return m_presses > 0; }

    bool handles(PointerEventKind kind) const override;
    void onPointer(PointerEventKind kind, const PointerData& data) override;
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    int m_hovers = 0;
    int m_presses = 0;
};

/// A value from 0 to 1, set by pressing or dragging across its rectangle; its `fill` is stretched from the left of
/// its parent to the value.
class UiSlider final : public Component, public PointerHandler {
public:
    float value = 0;
    Handle<UiRect> fill;
    bool interactable = true;
    Signal<float> valueChanged;

    void setValue(float newValue);
    bool handles(PointerEventKind kind) const override { return kind == PointerEventKind::Down; }
    void onPointer(PointerEventKind kind, const PointerData& data) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void follow(glm::vec2 screen);
    void refreshFill();

    int m_pointer = -1;
};

/// A closed box that shows the chosen option; a press opens a list of the options above everything of its canvas,
/// and choosing one, or pressing beside the list, closes it.
class UiDropdown final : public Component, public PointerHandler {
public:
    std::vector<std::string> options;
    int value = 0;
    Handle<UiText> label;
    std::string listPicture;
    Color listColor = Color::white();
    int visibleRows = 10;
    Signal<int> valueChanged;

    bool open() const { return static_cast<bool>(m_list); }
    void show();
    void hide();
    void choose(int index);
    /// Moves the rows that show by whole rows; the wheel does it over an open list.
    void scroll(int rows);

    bool handles(PointerEventKind kind) const override { return kind == PointerEventKind::Click; }
    void onPointer(PointerEventKind kind, const PointerData& data) override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void buildRows();
    void refreshLabel();

    Handle<Object> m_list;
    int m_firstRow = 0;
};

/// A line of text to type into: a press gives it the focus, typing adds, backspace removes, return or a press
/// elsewhere ends. Its `label` shows the text, with a caret while it has the focus.
class UiInputField final : public Component, public PointerHandler {
public:
    std::string text;
    Handle<UiText> label;
    /// Characters at most; 0 for no limit.
    int characterLimit = 0;
    Signal<const std::string&> textChanged;
    Signal<const std::string&> submitted;

    bool focused() const;
    void focus();

    bool handles(PointerEventKind kind) const override { return kind == PointerEventKind::Down; }
    void onPointer(PointerEventKind kind, const PointerData& data) override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void refreshLabel();
    /// Tells the input device whether typed text is wanted, as the focus comes and goes.
    static void askForText(bool wanted);
    bool m_wasFocused = false;
};

/// Makes the rectangle follow the text beside it: across, down, or both.
class UiSizeFitter final : public Component {
public:
    UiSizeFitter();
    ~UiSizeFitter() override;
    UiSizeFitter(const UiSizeFitter&) = delete;
    UiSizeFitter& operator=(const UiSizeFitter&) = delete;

    bool horizontal = false;
    bool vertical = false;

    void fit();
};

/// Calls what code adds for each kind of pointer event on its object.
class UiEventRelay final : public Component, public PointerHandler {
public:
    using Callback = std::function<void(const PointerData&)>;

    void add(PointerEventKind kind, Callback callback);
    void clear() { m_entries.clear(); }

    bool handles(PointerEventKind kind) const override;
    void onPointer(PointerEventKind kind, const PointerData& data) override;

private:
    std::vector<std::pair<PointerEventKind, Callback>> m_entries;
};

/// A stick on the screen: its own graphic is the touch area, where a finger moves the `handle` within the
/// `background`, whose radius is full strength. With `dynamic` the base jumps to where the finger goes down. On a
/// desktop the arrow keys and W, A, S, D push it too, while no finger holds it.
class UiJoystick final : public Component, public PointerHandler {
public:
    Handle<UiRect> background;
    Handle<UiRect> handle;
    bool dynamic = false;
    /// Raised whenever the direction changes, with it.
    Signal<glm::vec2> valueChanged;

    /// From the base's centre toward the handle, of length 0 to 1.
    glm::vec2 direction() const { return m_direction; }
    float magnitude() const;
    bool dragging() const { return m_pointer >= 0; }

    bool handles(PointerEventKind kind) const override { return kind == PointerEventKind::Down; }
    void onPointer(PointerEventKind kind, const PointerData& data) override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void follow(glm::vec2 screen);
    void release();
    void set(glm::vec2 direction);
    glm::vec2 keyDirection() const;

    int m_pointer = -1;
    glm::vec2 m_direction{};
    glm::vec2 m_restPosition{};
};

} // namespace kelvarra::engine
