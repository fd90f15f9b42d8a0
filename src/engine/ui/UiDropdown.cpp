/*
 * Shows a label for the chosen option and, on a pointer event, opens a list of the options on the
 * canvas or closes the one that is open. Opening makes a sheet over the canvas with a panel in it,
 * and the rows are then built into that panel. Scrolling moves the first row and builds the rows
 * again, and a click on a row closes the list before the new value is stored and announced. The
 * list's handle is the state that these steps share, so the row code does nothing while no list is
 * open.
 */
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiGraphic.h"
#include "engine/world/Object.h"

#include <algorithm>

namespace kelvarra::engine {
namespace {

constexpr Color kChosenRow{0.25F, 0.5F, 1, 0.35F};
constexpr Color kHoveredRow{0.25F, 0.5F, 1, 0.2F};
/// Of the row's text from its left edge, in interface units.
constexpr float kRowPadding = 12;

template <class T>
T& addTo(Object& object) {
    T* const existing = object.getComponent<T>();
    return existing != nullptr ? *existing : object.addComponent<T>();
}

} // namespace

void UiDropdown::OnStart() {
    refreshLabel();
}

// The list hangs under the canvas's object and not under this one, so it has to be taken down
// here.
void UiDropdown::OnDisable() {
    hide();
}

void UiDropdown::onPointer(PointerEventKind /*kind*/, const PointerData& /*data*/) {
    if (open()) {
        hide();
    } else {
        show();
    }
}

void UiDropdown::OnFrame() {
    if (!open()) {
        return;
    }
    const float wheel = service<Input>().wheel();
    if (wheel != 0) {
        // One row for each frame in which the wheel turned, however far; turning it up goes
        // towards the first option.
        scroll(wheel > 0 ? -1 : 1);
    }
}

void UiDropdown::refreshLabel() {
    if (UiText* const shown = label.get()) {
        // A value outside the options, such as a negative one, shows an empty label.
        shown->text = value >= 0 && value < static_cast<int>(options.size()) ? options[value] : "";
    }
}

// The index comes by value, so it outlives the row whose click called this. An index out of range
// still closes the list but changes nothing else. Listeners run last, when value and label already
// agree, and not at all when the same option is chosen again.
void UiDropdown::choose(int index) {
    hide();
    if (index < 0 || index >= static_cast<int>(options.size())) {
        return;
    }
    const bool changed = index != value;
    value = index;
    refreshLabel();
    if (changed) {
        valueChanged(value);
    }
}

void UiDropdown::scroll(int rows) {
    // With 10 options and 4 visible rows the last possible first row is 6; with fewer options than
    // rows it is 0.
    const int last = std::max(0, static_cast<int>(options.size()) - std::max(1, visibleRows));
    const int first = std::clamp(m_firstRow + rows, 0, last);
    if (first != m_firstRow) {
        m_firstRow = first;
        buildRows();
    }
}

void UiDropdown::show() {
    UiCanvas* const canvas = UiCanvas::of(object());
    if (open() || canvas == nullptr || options.empty()) {
        return;
    }
    // The list goes last on its canvas, so that it draws over everything there and is hit first.
    Object& list = Object::create("Dropdown List", &canvas->object());
    m_list = &list;
    list.addComponent<UiRect>().stretch();
    // A clear sheet over the canvas: a press beside the list closes it.
    list.addComponent<UiImage>().color = Color::clear();
    list.addComponent<UiEventRelay>().add(PointerEventKind::Down,
                                          [self = Handle(this), sheet = Handle(&list)](const PointerData& data) {
                                              // Closes only for a press on the sheet itself, so
                                              // that a press on the panel or a row leaves the list
                                              // open for the click. The handles guard against
                                              // either object being gone by then.
                                              if (self && data.hit == sheet.get()) {
                                                  self->hide();
                                              }
                                          });
    const int rows = std::min(static_cast<int>(options.size()), std::max(1, visibleRows));
    // Puts the chosen option in the lowest row where it can: value 7 with 4 rows of 10 options
    // starts at 4 and shows 4 to 7, while value 2 gives -1, held to 0.
    m_firstRow = std::clamp(value - rows + 1, 0, static_cast<int>(options.size()) - rows);
    const UiPlacement box = object().component<UiRect>().placement();
    // The panel has no scale of its own, so the box's size is taken to canvas units first.
    const glm::vec2 boxSize = box.size * box.scale();
    const float height = boxSize.y * static_cast<float>(rows);
    // Below the box, or above it where the canvas ends first.
    const bool below = box.at({0, 0}).y - height >= 0;
    Object& panel = Object::create("Panel", &list);
    UiRect& panelRect = panel.addComponent<UiRect>();
    panelRect.anchorMin = panelRect.anchorMax = {0, 0};
    panelRect.pivot = {0, below ? 1.0F : 0.0F};
    // The smaller corner is the left one even when the box is mirrored.
    panelRect.position = glm::min(box.at({0, below ? 0.0F : 1.0F}), box.at({1, below ? 0.0F : 1.0F}));
    panelRect.size = {boxSize.x, height};
    UiImage& background = panel.addComponent<UiImage>();
    background.picture = listPicture;
    background.color = listColor;
    buildRows();
}

void UiDropdown::buildRows() {
    if (!open()) {
        return;
    }
    Object& panel = m_list->at("Panel");
    // Goes through a copy, so that destroying rows cannot disturb the loop.
    for (Object* const row : std::vector(panel.children())) {
        row->setActive(false);
        row->destroy();
    }
    // The same row count as in `show`, which gives each row the height of the box.
    const float rowHeight = panel.component<UiRect>().size.y /
                            static_cast<float>(std::min(static_cast<int>(options.size()), std::max(1, visibleRows)));
    const UiText* const model = label.get();
    const int rows = std::min(static_cast<int>(options.size()) - m_firstRow, std::max(1, visibleRows));
    for (int i = 0; i < rows; ++i) {
        const int index = m_firstRow + i;
        Object& row = Object::create("Item " + std::to_string(index), &panel);
        UiRect& rect = row.addComponent<UiRect>();
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.pivot = {0.5F, 1};
        // Rows hang from the panel's top edge and y grows upward, so with a height of 40 the third
        // row lies at -80.
        rect.position = {0, -rowHeight * static_cast<float>(i)};
        rect.size = {0, rowHeight};
        UiImage& back = row.addComponent<UiImage>();
        const Color rest = index == value ? kChosenRow : Color::clear();
        back.color = rest;
        UiEventRelay& relay = row.addComponent<UiEventRelay>();
        relay.add(PointerEventKind::Click, [self = Handle(this), index](const PointerData&) {
            if (self) {
                self->choose(index);
            }
        });
        // The row under the pointer lights up a little.
        relay.add(PointerEventKind::Enter, [look = Handle(&back)](const PointerData&) {
            if (look) {
                look->color = kHoveredRow;
            }
        });
        relay.add(PointerEventKind::Exit, [look = Handle(&back), rest](const PointerData&) {
            if (look) {
                look->color = rest;
            }
        });
        Object& caption = Object::create("Text", &row);
        addTo<UiRect>(caption).stretch();
        // Added to the stretched width: -24 leaves 12 units free on either side.
        caption.component<UiRect>().size.x = -2 * kRowPadding;
        UiText& text = caption.addComponent<UiText>();
        text.text = options[index];
        text.align = TextAlign::Left;
        text.shrinkToFit = true;
        if (model != nullptr) {
            text.fontSize = model->fontSize;
            text.color = model->color;
            text.bold = model->bold;
        }
    }
}

void UiDropdown::hide() {
    if (Object* const list = m_list.get()) {
        list->setActive(false);
        list->destroy();
    }
    m_list = nullptr;
}

} // namespace kelvarra::engine
