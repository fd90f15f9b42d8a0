/*
 * Owns the engine's parts, makes itself the current engine and runs each frame as a fixed sequence
 * of steps. Other parts join in through work registered for a phase, and services are kept in the
 * order they came and found by type.
 */
#include "engine/core/Engine.h"

#include "engine/assets/Assets.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/world/Routines.h"
#include "engine/world/World.h"

#include <atomic>
#include <stdexcept>

namespace kelvarra::engine {
namespace {

std::atomic<Engine*> g_currentEngine = nullptr;

} // namespace

Engine::Engine(EngineSettings settings)
    : m_settings(std::move(settings)),
      m_assets(std::make_unique<Assets>()),
      m_physics(std::make_unique<Physics>()),
      m_routines(std::make_unique<Routines>(m_time)),
      m_world(std::make_unique<World>(m_time)) {
    // Throwing here leaves the running engine registered, since the destructor does not run for an
    // object whose constructor failed.
    if (exists()) {
        throw std::logic_error("an engine is already running");
    }
    declareCoreTypes();
    g_currentEngine = this;
}

Engine::~Engine() {
    // Objects go while the services and current() still work, because components may use them on
    // the way out, as a sound source does to stop its voices.
    m_world->clear();
    m_routines->stopAll();
    while (!m_services.empty()) {
        // Taken out first, since its destructor may look for other services.
        const Service last = std::move(m_services.back());
        m_services.pop_back();
    }
    g_currentEngine = nullptr;
}

Engine& Engine::current() {
    Engine* const engine = g_currentEngine;
    if (engine == nullptr) {
        throw std::logic_error("no engine is running");
    }
    return *engine;
}

bool Engine::exists() {
    return g_currentEngine != nullptr;
}

void Engine::frame(float realSeconds) {
    m_time.beginFrame(realSeconds);
    run(Phase::Input);
    m_actions.runDue(m_time.delta());
    // A frame can take several physics steps or none, depending on the time that has built up.
    while (m_time.nextPhysicsStep()) {
        m_world->dispatch(&Component::OnPhysicsStep);
        m_physics->step();
    }
    m_world->dispatch(&Component::OnFrame);
    m_routines->resumeAll();
    run(Phase::Animation);
    m_world->dispatch(&Component::OnAfterFrame);
    run(Phase::Draw);
    m_world->settle();
}

void Engine::on(Phase phase, std::function<void()> work) {
    m_phaseWork.at(static_cast<std::size_t>(phase)).push_back(std::move(work));
}

void Engine::run(Phase phase) {
    const auto& work = m_phaseWork.at(static_cast<std::size_t>(phase));
    // Work may add more work to its own phase: the size is read again each round, and a deque's
    // push_back leaves references to its elements valid, so the running function stays intact.
    for (std::size_t i = 0; i < work.size(); ++i) {
        log::guarded(work[i]);
    }
}

void* Engine::findService(std::type_index type) const {
    // The search runs from the newest, so an instance provided later takes the place of an earlier
    // one of the same type.
    for (auto entry = m_services.rbegin(); entry != m_services.rend(); ++entry) {
        if (entry->type == type) {
            return entry->instance.get();
        }
    }
    return nullptr;
}

} // namespace kelvarra::engine
