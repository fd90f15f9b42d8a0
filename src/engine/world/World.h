#pragma once

#include "engine/core/Signal.h"
#include "engine/world/Object.h"

#include <cstdint>
#include <vector>

namespace kelvarra::engine {

class SceneAsset;
class Time;

enum class SceneMode {
    Single,   ///< replaces every loaded scene
    Additive, ///< joins them
};

/// All objects, and the scenes they belong to.
class World {
public:
    explicit World(const Time& time) : m_time(time) {}

    /// Both take effect at the end of the frame, in the order they were asked for.
    void loadScene(std::shared_ptr<const SceneAsset> scene, SceneMode mode = SceneMode::Single);
    void unloadScene(std::string name);
    bool isLoaded(std::string_view sceneName) const;
    /// The scene that new objects join: the last one loaded singly.
    const std::string& activeSceneName() const { return m_scenes.front(); }
    /// Raised with a scene's name once its components have been created.
    Signal<const std::string&, SceneMode> sceneLoaded;
    /// How many frames a scene loaded singly has to draw and play again what it shares with the scenes before it; the
    /// caches let go of what it has not asked for by then.
    static constexpr std::int64_t kSceneSettleFrames = 4;

    /// The roots of all scenes and the persistent ones, oldest first.
    const std::vector<Object*>& roots() const { return m_roots; }

    /// The first active object of that name, at any depth. "a/b" is a child of such an object; "/a" must be a root.
    Object* find(std::string_view path) const;
    std::vector<Object*> findAllTagged(std::string_view tag) const;
    /// The `T` components of all active objects.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        // The interface asks this in every frame: no list of its own for each object.
        visitActive([&found](const Object& object) {
            for (Component* const component : object.components()) {
                if (auto* const match = componentAs<T>(component)) {
                    found.push_back(match);
                }
            }
        });
        return found;
    }

    /// Calls the declared method of that name on each component of the named object. Logs an error if none has it.
    void sendMessage(std::string_view objectName, std::string_view method, const std::string& argument) const;

    /// Runs `work` with the callbacks for creation and activity held back, then makes them in order.
    void assemble(const std::function<void()>& work);

    /// Makes one callback on every running component, oldest first, after any `OnStart` that is due.
    void dispatch(void (Component::*callback)());
    /// Ends a frame: carries out the destruction that is due and the scene changes, and frees the dead.
    void settle();
    /// Destroys every object, persistent or not.
    void clear();

private:
    friend class Component;
    friend class Object;

    struct Destruction {
        double due;
        std::function<void()> carryOut;
    };

    Object& adopt(std::unique_ptr<Object> object);
    Component& adopt(std::unique_ptr<Component> component);
    /// While an assembly is under way, notes that `component` must catch up afterwards and returns true.
    bool defers(Component& component);
    void destroyLater(float delay, std::function<void()> carryOut);
    void noteDeath() { m_hasDead = true; }

    void visitActive(const std::function<void(Object&)>& visitor) const;
    void destroyDue();
    void destroyRoots(const std::function<bool(const Object&)>& isDoomed);
    void openScene(const SceneAsset& scene, SceneMode mode);
    void freeDead();

    const Time& m_time;
    std::vector<std::unique_ptr<Object>> m_objects;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<Object*> m_roots;
    /// Never empty; the active one comes first.
    std::vector<std::string> m_scenes{"Untitled"};
    std::vector<Destruction> m_destructions;
    std::vector<std::function<void()>> m_sceneChanges;
    std::vector<Component*> m_deferred;
    int m_assemblyDepth = 0;
    bool m_hasDead = false;
};

} // namespace kelvarra::engine
