/*
 * Takes a component through its life: catchUp compares what should hold with what does and makes
 * the missing callbacks, and retire makes the last ones, after which nothing starts again. Flags
 * are set before the callbacks they guard, so a callback may change the component's state or
 * destroy it without OnCreate or OnDestroy running twice. Routines and delayed calls are kept in
 * separate lists, so that losing activity ends only the routines.
 */
#include "engine/world/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/world/Routines.h"
#include "engine/world/World.h"

#include <stdexcept>

namespace kelvarra::engine {
namespace {

/// The handle is listed before the first step, which may already destroy the host.
RoutineHandle startListed(Routine routine, std::vector<RoutineHandle>& list) {
    const auto running = std::make_shared<bool>(true);
    std::erase_if(list, [](const RoutineHandle& handle) { return !handle.running(); });
    list.emplace_back(running);
    Engine::current().routines().start(std::move(routine), running);
    // Built from the local flag, since the list may be gone with its component after the first
    // step.
    return RoutineHandle(running);
}

void stopListed(std::vector<RoutineHandle>& list) {
    // The list is emptied first, so the walk is over handles that nothing else can change.
    for (const RoutineHandle& handle : std::exchange(list, {})) {
        handle.stop();
    }
}

Routine delayedCall(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

} // namespace

Object& Component::object() const {
    if (m_object == nullptr) {
        throw std::logic_error("the component is on no object");
    }
    return *m_object;
}

Transform& Component::transform() const {
    return object().transform();
}

void Component::setEnabled(bool enabled) {
    m_enabled = enabled;
    catchUp();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (m_retired || !object().activeInHierarchy()) {
        log::error("a routine cannot start on the inactive object \"" + object().name() + "\"");
        return {};
    }
    return startListed(std::move(routine), m_routines);
}

void Component::stopRoutines() {
    stopListed(m_routines);
}

RoutineHandle Component::callLater(float delay, std::function<void()> action) {
    return m_retired ? RoutineHandle() : startListed(delayedCall(delay, std::move(action)), m_calls);
}

void Component::cancelCalls() {
    stopListed(m_calls);
}

void Component::destroy(float delay) {
    world().destroyLater(delay, [self = Handle(this)] {
        if (self) {
            self->destroyNow();
        }
    });
}

void Component::destroyNow() {
    if (this == &transform()) {
        throw std::logic_error("a transform goes only with its object");
    }
    // Retiring comes first, while the component is still listed on its object, so its last
    // callbacks can use both.
    retire();
    if (auto* const layout = dynamic_cast<PlaneLayout*>(this); layout != nullptr && transform().layout() == layout) {
        transform().setLayout(nullptr);
    }
    std::erase(m_object->m_components, this);
    die();
    world().noteDeath();
}

void Component::catchUp() {
    if (m_object == nullptr || m_retired || world().defers(*this)) {
        return;
    }
    if (!m_object->activeInHierarchy()) {
        stopRoutines();
    } else if (!std::exchange(m_created, true)) {
        log::guarded([this] { OnCreate(); });
    }
    // Worked out after OnCreate, which may have disabled or destroyed the component: one that
    // disables itself there gets no OnEnable.
    const bool shouldRun = !m_retired && m_enabled && m_object->activeInHierarchy();
    if (std::exchange(m_running, shouldRun) != shouldRun) {
        log::guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
    }
}

void Component::retire() {
    if (std::exchange(m_retired, true)) {
        return;
    }
    stopRoutines();
    cancelCalls();
    if (std::exchange(m_running, false)) {
        log::guarded([this] { OnDisable(); });
    }
    if (m_created) {
        log::guarded([this] { OnDestroy(); });
    }
}

} // namespace kelvarra::engine
