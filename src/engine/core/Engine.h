#pragma once

#include "engine/core/ActionQueue.h"
#include "engine/core/Time.h"

#include <array>
#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace kelvarra::engine {

class Assets;
class Physics;
class Routines;
class World;

struct EngineSettings {
    /// The installed application. Its asset packages lie in the folder of this name followed by "!assets".
    std::string applicationPath;
    /// Where downloads, settings and preferences are kept; no trailing separator.
    std::string persistentFolder;
};

/// The points of a frame at which other parts of the engine do their work.
enum class Phase {
    Input,     ///< before anything else
    Animation, ///< after `OnFrame` and the routines, before `OnAfterFrame`
    Draw,      ///< after `OnAfterFrame`, before pending destruction and scene changes
};

/// Owns the world and runs its frames. One exists at a time, and all but `actions()` belongs to the main thread.
class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys every object, then the services, newest first.
    ~Engine();

    /// Throws std::logic_error when there is none.
    static Engine& current();
    static bool exists();

    /// Runs one frame that lasts `realSeconds`: input, queued actions, physics steps, `OnFrame`, routines, animation,
    /// `OnAfterFrame`, drawing, then pending destruction and scene changes.
    void frame(float realSeconds);

    /// Runs `work` in that phase of every frame, after what was added before it. Its failures are logged.
    void on(Phase phase, std::function<void()> work);

    /// Asks the main loop to end after this frame.
    void quit() { m_quitting = true; }
    bool quitting() const { return m_quitting; }

    const EngineSettings& settings() const { return m_settings; }
    Time& time() { return m_time; }
    ActionQueue& actions() { return m_actions; }
    World& world() { return *m_world; }
    Routines& routines() { return *m_routines; }
    Physics& physics() { return *m_physics; }
    Assets& assets() { return *m_assets; }

    /// This engine's one `T`, made on first use, from the engine if it has such a constructor.
    template <class T>
    T& service() {
        if (T* const existing = findService<T>()) {
            return *existing;
        }
        if constexpr (std::constructible_from<T, Engine&>) {
            return provide(std::make_shared<T>(*this));
        } else {
            return provide(std::make_shared<T>());
        }
    }

    /// Makes `instance` this engine's `T`. This is how a device's implementation of an interface comes in.
    template <class T>
    T& provide(std::shared_ptr<T> instance) {
        T& provided = *instance;
        m_services.push_back({typeid(T), std::move(instance)});
        return provided;
    }

    /// This engine's `T`, or null when none was made or provided.
    template <class T>
    T* findService() const {
        return static_cast<T*>(findService(typeid(T)));
    }

private:
    struct Service {
        std::type_index type;
        std::shared_ptr<void> instance;
    };

    void* findService(std::type_index type) const;
    void run(Phase phase);

    EngineSettings m_settings;
    Time m_time;
    ActionQueue m_actions;
    std::unique_ptr<Assets> m_assets;
    std::unique_ptr<Physics> m_physics;
    std::unique_ptr<Routines> m_routines;
    std::unique_ptr<World> m_world;
    std::vector<Service> m_services;
    std::array<std::deque<std::function<void()>>, 3> m_phaseWork;
    bool m_quitting = false;
};

/// Short ways to the current engine's parts.
inline Time& frameTime() {
    return Engine::current().time();
}
inline World& world() {
    return Engine::current().world();
}
inline Physics& physics() {
    return Engine::current().physics();
}
inline Assets& assets() {
    return Engine::current().assets();
}
template <class T>
T& service() {
    return Engine::current().service<T>();
}

} // namespace kelvarra::engine
