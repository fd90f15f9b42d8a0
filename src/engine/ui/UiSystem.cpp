/*
 * Turns the input's pointer states into events for interface elements and world handlers, and
 * draws the canvases that are not in the world. In the input phase, dispatch refreshes the layout
 * and then takes each pointer through press, move, release and hover. A Press record per pointer
 * carries the targets found at the press to the later events, wherever the pointer is by then. Hit
 * tests walk the canvases against the drawing order, so what is drawn last is hit first. Drawing
 * is hooked up once a renderer exists, and can reuse the canvas list that the screen cover
 * callback gathered.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/LiveList.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiTypes.h"
#include "engine/world/World.h"

#include <algorithm>
#include <ranges>

namespace kelvarra::engine {
namespace {

bool hasHandler(const Object& object, PointerEventKind kind) {
    return std::ranges::any_of(object.components(), [kind](Component* component) {
        const auto* const handler = dynamic_cast<const PointerHandler*>(component);
        return handler != nullptr && component->running() && handler->handles(kind);
    });
}

// Filters may sit on the hit object or on any object above it, and one running filter that refuses
// is enough to lose the hit. They are asked with the screen point, not with the canvas point that
// the graphic itself was tested with.
bool filtersAccept(const Object& hit, glm::vec2 screen) {
    for (const Object* at = &hit; at != nullptr; at = at->parent()) {
        for (Component* component : at->components()) {
            const auto* const filter = dynamic_cast<const UiRaycastFilter*>(component);
            if (filter != nullptr && component->running() && !filter->acceptsHit(screen)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

Object* pointerTarget(Object* from, PointerEventKind kind) {
    for (Object* at = from; at != nullptr; at = at->parent()) {
        if (hasHandler(*at, kind)) {
            return at;
        }
    }
    return nullptr;
}

// One handled part is enough: an object that handles only DragEnd takes the whole drag, and its
// parents get none of it.
Object* dragTarget(Object* from) {
    for (Object* at = from; at != nullptr; at = at->parent()) {
        if (hasHandler(*at, PointerEventKind::DragBegin) || hasHandler(*at, PointerEventKind::Drag) ||
            hasHandler(*at, PointerEventKind::DragEnd)) {
            return at;
        }
    }
    return nullptr;
}

UiSystem::UiSystem(Engine& engine) : m_engine(engine), m_input(engine.service<Input>()) {
    declareUiTypes();
    engine.on(Phase::Input, [this] {
        joinRenderer();
        dispatch();
    });
    joinRenderer();
}

void UiSystem::joinRenderer() {
    Renderer* const renderer = m_engine.findService<Renderer>();
    if (m_joinedRenderer || renderer == nullptr) {
        return;
    }
    m_joinedRenderer = true;
    // One overlay draws every screen canvas, each in a pass of its own; the renderer counts one pass for it.
    renderer->addOverlay(0, [this](OverlayContext& context) {
        const std::uint8_t next = drawScreens(context.list, &context.pictures, context.pass, context.target);
        context.pass = std::max(context.pass, static_cast<std::uint8_t>(next - 1));
    });
    renderer->setScreenCover([this] {
        m_screensOfFrame = screenCanvases();
        m_screensFound = true;
        return std::ranges::any_of(m_screensOfFrame, &UiCanvas::coversScreen);
    });
}

glm::vec2 UiSystem::screenSize() const {
    const glm::ivec2 size = m_input.screenSize();
    return size.x > 0 && size.y > 0 ? glm::vec2(size) : glm::vec2(1920, 1080);
}

std::vector<UiCanvas*> UiSystem::screenCanvases() const {
    std::vector<UiCanvas*> canvases;
    for (UiCanvas* const canvas : LiveList<UiCanvas>::all()) {
        if (canvas->running() && !canvas->world && UiCanvas::of(canvas->object()) == canvas) {
            canvases.push_back(canvas);
        }
    }
    // Canvases of one order draw in the order of the tree.
    sortByTree(canvases);
    // The sort must be stable to keep the tree's order among equals: orders 1, 0, 1 for A, B, C
    // give B, A, C.
    std::ranges::stable_sort(canvases, {}, &UiCanvas::sortingOrder);
    return canvases;
}

UiGraphic* UiSystem::raycast(glm::vec2 screen) const {
    UiGraphic* found = nullptr;
    visitHits(screen, [&found](UiGraphic& graphic) {
        found = &graphic;
        return false;
    });
    return found;
}

std::vector<UiGraphic*> UiSystem::raycastAll(glm::vec2 screen) const {
    std::vector<UiGraphic*> found;
    visitHits(screen, [&found](UiGraphic& graphic) {
        found.push_back(&graphic);
        return true;
    });
    return found;
}

void UiSystem::visitHits(glm::vec2 screen, const std::function<bool(UiGraphic&)>& visitor) const {
    const glm::vec2 size = screenSize();
    for (UiCanvas* const canvas : std::views::reverse(screenCanvases())) {
        const glm::vec2 point = canvas->screenToCanvas(screen, size);
        const std::vector<UiGraphic*> graphics = canvas->graphics();
        for (UiGraphic* const graphic : std::views::reverse(graphics)) {
            if (graphic->raycastTarget && graphic->hits(point) && filtersAccept(graphic->object(), screen) &&
                !visitor(*graphic)) {
                return;
            }
        }
    }
}

bool UiSystem::pointerOverInterface(int pointer) const {
    const auto found = m_presses.find(pointer);
    return found != m_presses.end() && !found->second.world;
}

void UiSystem::refreshLayout() {
    std::vector<UiSizeFitter*> fitters;
    for (UiSizeFitter* const fitter : LiveList<UiSizeFitter>::all()) {
        if (fitter->running()) {
            fitters.push_back(fitter);
        }
    }
    // Parents before their children, in the order of the tree.
    sortByTree(fitters);
    for (UiSizeFitter* const fitter : fitters) {
        log::guarded([fitter] { fitter->fit(); });
    }
}

std::uint8_t UiSystem::drawScreens(DrawList& list, Pictures* pictures, std::uint8_t firstPass, glm::ivec2 target) {
    refreshLayout();
    std::uint8_t pass = firstPass;
    // The renderer has just asked whether one covers the screen; nothing changes the world in between.
    const std::vector<UiCanvas*> canvases = std::exchange(m_screensFound, false) ? m_screensOfFrame : screenCanvases();
    // What a covering canvas hides is not drawn at all.
    std::size_t first = 0;
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        // The last covering canvas wins: with covers at 1 and 3 of five canvases, counted from 0,
        // only 3 and 4 are drawn.
        first = canvases[i]->coversScreen ? i : first;
    }
    for (std::size_t i = first; i < canvases.size(); ++i) {
        canvases[i]->drawScreen(list, pictures, pass, target);
        // Stops at 255, where a byte would otherwise wrap to 0; any canvases after that share the
        // last pass.
        pass = static_cast<std::uint8_t>(std::min(255, pass + 1));
    }
    return pass;
}

PointerData UiSystem::dataFor(int id, glm::vec2 position, glm::vec2 pressPosition, glm::vec2 delta,
                              bool dragging) const {
    PointerData data;
    data.pointer = id;
    data.position = position;
    data.pressPosition = pressPosition;
    data.delta = delta;
    data.dragging = dragging;
    UiGraphic* const hit = raycast(position);
    data.hit = hit != nullptr ? &hit->object() : nullptr;
    return data;
}

void UiSystem::send(Object* target, PointerEventKind kind, const PointerData& data) {
    if (target == nullptr) {
        return;
    }
    // Walks a copy, since a handler may add or remove components of the target while the event
    // goes out.
    for (Component* component : std::vector(target->components())) {
        auto* const handler = dynamic_cast<PointerHandler*>(component);
        if (handler != nullptr && component->running() && handler->handles(kind)) {
            log::guarded([&] { handler->onPointer(kind, data); });
        }
    }
}

void UiSystem::sendWorld(PointerEventKind kind, const PointerData& data) {
    for (WorldPointerHandler* const handler : m_engine.world().findAll<WorldPointerHandler>()) {
        const auto* const component = dynamic_cast<const Component*>(handler);
        if (component != nullptr && component->running() && handler->handles(kind)) {
            log::guarded([&] { handler->onPointer(kind, data); });
        }
    }
}

void UiSystem::dispatch() {
    refreshLayout();
    for (const PointerState& pointer : std::vector(m_input.pointers().begin(), m_input.pointers().end())) {
        Press& press = m_presses[pointer.id];
        if (pointer.pressedThisFrame) {
            press = {};
            // Moves are measured from the press position, so one frame can hold both: down at
            // (100, 100) and now at (130, 100) gives Down, then a move of (30, 0) that begins a
            // drag.
            press.last = pointer.pressPosition;
            pointerDown(pointer.id, pointer.pressPosition, press);
        }
        if (pointer.position != press.last) {
            pointerMoved(pointer.id, pointer.position, pointer.pressPosition, press);
        }
        if (pointer.releasedThisFrame) {
            pointerUp(pointer.id, pointer.position, pointer.pressPosition, press);
            // The reference press dies with the entry, so nothing may touch it after this.
            m_presses.erase(pointer.id);
        } else if (!press.world) {
            hover(pointer.id, pointer.position, press);
        }
    }
    // Presses whose pointer vanished without a release, as when the window lost it.
    std::erase_if(m_presses, [this](const auto& entry) { return m_input.pointer(entry.first) == nullptr; });
    // While pointer 0 is down, the mouse's record gets no position and so lets go of the object it
    // was over.
    hover(-1, m_input.pointer(0) == nullptr ? m_input.hover() : std::nullopt, m_mouse);
}

void UiSystem::pointerDown(int id, glm::vec2 position, Press& press) {
    const PointerData data = dataFor(id, position, position, {}, false);
    // Decided once, at the press: a press that began in the world stays there until its release,
    // even when it passes over an element.
    press.world = data.hit == nullptr;
    // Cleared before Down goes out, so a field that takes the focus in its handler keeps it.
    m_focus = nullptr;
    if (press.world) {
        sendWorld(PointerEventKind::Down, data);
        return;
    }
    hover(id, position, press);
    // Each target is searched for on its own, so a press on a button inside a draggable list can
    // click the button or drag the list.
    press.down = pointerTarget(data.hit, PointerEventKind::Down);
    press.click = pointerTarget(data.hit, PointerEventKind::Click);
    press.drag = dragTarget(data.hit);
    send(press.down.get(), PointerEventKind::Down, data);
}

void UiSystem::pointerMoved(int id, glm::vec2 position, glm::vec2 pressPosition, Press& press) {
    const glm::vec2 delta = position - press.last;
    press.last = position;
    // Measured in a straight line from the press, with the threshold included: (6, 8) away is 10
    // and drags. Once set, dragging stays on even when the pointer comes back.
    if (!press.dragging && glm::length(position - pressPosition) >= kDragThreshold) {
        press.dragging = true;
        press.click = nullptr; // a drag is no click
        const PointerData begin = dataFor(id, position, pressPosition, delta, true);
        if (press.world) {
            sendWorld(PointerEventKind::DragBegin, begin);
        } else {
            send(press.drag.get(), PointerEventKind::DragBegin, begin);
        }
    }
    if (press.dragging) {
        const PointerData data = dataFor(id, position, pressPosition, delta, true);
        if (press.world) {
            sendWorld(PointerEventKind::Drag, data);
        } else {
            send(press.drag.get(), PointerEventKind::Drag, data);
        }
    }
}

void UiSystem::pointerUp(int id, glm::vec2 position, glm::vec2 pressPosition, Press& press) {
    const PointerData data = dataFor(id, position, pressPosition, {}, press.dragging);
    if (press.world) {
        sendWorld(PointerEventKind::Up, data);
        if (!press.dragging) {
            sendWorld(PointerEventKind::Click, data);
        } else {
            sendWorld(PointerEventKind::DragEnd, data);
        }
        return;
    }
    send(press.down.get(), PointerEventKind::Up, data);
    // A click needs the release to lead to the same object: going from a button's icon to its
    // label still counts, letting go outside the button does not. The handle is tested after Up,
    // whose handlers may have destroyed the object.
    if (press.click && pointerTarget(data.hit, PointerEventKind::Click) == press.click.get()) {
        send(press.click.get(), PointerEventKind::Click, data);
    }
    if (press.dragging) {
        send(press.drag.get(), PointerEventKind::DragEnd, data);
    }
    hover(id, std::nullopt, press);
}

void UiSystem::hover(int id, std::optional<glm::vec2> position, Press& press) {
    Object* now = nullptr;
    PointerData data;
    // The mouse's record passes -1, which handlers see as pointer 0.
    data.pointer = id < 0 ? 0 : id;
    if (position) {
        data = dataFor(data.pointer, *position, *position, {}, press.dragging);
        now = pointerTarget(data.hit, PointerEventKind::Enter);
    }
    // Equal targets send nothing, so Enter and Exit come only on a change; moving between two
    // children of one handling parent is silent.
    if (now == press.hover.get()) {
        return;
    }
    send(press.hover.get(), PointerEventKind::Exit, data);
    press.hover = now;
    send(now, PointerEventKind::Enter, data);
}

} // namespace kelvarra::engine
