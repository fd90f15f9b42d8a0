/*
 * Owns every object and component of the world and decides when changes to them take effect. Scene
 * requests and delayed destructions wait as closures until `settle` runs them, and whatever has
 * died by then is freed last, so a callback never has its component freed under it by `dispatch`.
 * `assemble` brackets construction: components that come up meanwhile are put on a list and catch
 * up when the outermost assembly ends.
 */
#include "engine/world/World.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/reflect/Convert.h"

#include <algorithm>
#include <stdexcept>

namespace kelvarra::engine {
namespace {

/// Destructors run only after the list is whole again, since they may create or destroy objects.
template <class T>
std::vector<std::unique_ptr<T>> takeDead(std::vector<std::unique_ptr<T>>& list) {
    std::vector<std::unique_ptr<T>> dead;
    for (std::unique_ptr<T>& entry : list) {
        if (!entry->alive()) {
            dead.push_back(std::move(entry));
        }
    }
    // The moved-out entries are null by now. Erasing them keeps the survivors in order, which
    // `dispatch` needs to go oldest first.
    std::erase(list, nullptr);
    return dead;
}

} // namespace

void World::loadScene(std::shared_ptr<const SceneAsset> scene, SceneMode mode) {
    // Checked at once, while the caller can still get the exception; the queued closure runs only
    // in `settle`.
    if (!scene) {
        throw std::invalid_argument("there is no scene to load");
    }
    m_sceneChanges.emplace_back([this, scene = std::move(scene), mode] { openScene(*scene, mode); });
}

void World::unloadScene(std::string name) {
    m_sceneChanges.emplace_back([this, name = std::move(name)] {
        // True when every loaded entry bears this name, so that `m_scenes` would end up empty and
        // `activeSceneName` would have no front to read. With A and B loaded, unloading A makes B
        // the active scene; with A alone, even loaded twice, it is refused. A name that is not
        // loaded changes nothing.
        if (static_cast<std::size_t>(std::ranges::count(m_scenes, name)) == m_scenes.size()) {
            throw std::logic_error("\"" + name + "\" is the last scene and cannot be unloaded");
        }
        if (std::erase(m_scenes, name) != 0) {
            destroyRoots([&](const Object& root) { return root.m_scene == name; });
        }
    });
}

bool World::isLoaded(std::string_view sceneName) const {
    return std::ranges::count(m_scenes, sceneName) != 0;
}

void World::openScene(const SceneAsset& scene, SceneMode mode) {
    assemble([&] {
        // Built first, so that a scene that cannot be built leaves the old ones standing.
        const std::vector<Object*> built = scene.build();
        if (mode == SceneMode::Single) {
            // New roots still bear the name of the scene that was active when `adopt` took them,
            // so only `built` tells them from the old ones. Roots with an empty scene name
            // survive.
            destroyRoots(
                [&](const Object& root) { return !root.m_scene.empty() && std::ranges::count(built, &root) == 0; });
            m_scenes.clear();
        }
        m_scenes.push_back(scene.name());
        // Replaces the active scene's name, which `adopt` gave. In additive mode, unloading the
        // active scene would otherwise take these roots with it.
        for (Object* root : built) {
            root->m_scene = scene.name();
        }
    });
    sceneLoaded(scene.name(), mode);
}

void World::visitActive(const std::function<void(Object&)>& visitor) const {
    // The visitor must not add or remove roots, since that would invalidate this loop's iterators.
    for (const Object* root : m_roots) {
        if (root->active()) {
            root->visit(visitor, Search::ActiveOnly);
        }
    }
}

Object* World::find(std::string_view path) const {
    const bool fromRoot = path.starts_with('/');
    path.remove_prefix(fromRoot ? 1 : 0);
    const std::string_view first = path.substr(0, path.find('/'));
    Object* found = nullptr;
    // For "/a/b", `first` is "a" and the object's own `find` gets "/b". A match whose remainder
    // leads nowhere, or to an inactive object, does not end the search; a later "a" may still
    // succeed.
    visitActive([&](Object& object) {
        if (found == nullptr && object.name() == first && (!fromRoot || object.parent() == nullptr)) {
            Object* const end = object.find(path.substr(first.size()));
            found = end != nullptr && end->activeInHierarchy() ? end : nullptr;
        }
    });
    return found;
}

std::vector<Object*> World::findAllTagged(std::string_view tag) const {
    std::vector<Object*> found;
    visitActive([&](Object& object) {
        if (object.tag() == tag) {
            found.push_back(&object);
        }
    });
    return found;
}

void World::sendMessage(std::string_view objectName, std::string_view method, const std::string& argument) const {
    bool received = false;
    if (const Object* const object = find(objectName)) {
        object->broadcast([&](Component& component) {
            if (const Method* const receiver = Type::of(typeid(component)).findMethod(method)) {
                received = true;
                const Value arguments[] = {toValue(&component), argument};
                (*receiver)(arguments);
            }
        });
    }
    // Also reached when the object is absent or inactive, since `find` returns null for both.
    if (!received) {
        log::error("nothing on \"" + std::string(objectName) + "\" receives " + std::string(method));
    }
}

void World::assemble(const std::function<void()>& work) {
    // The failure is held until the depth is back down and the deferred components have caught up;
    // otherwise one failed build would leave every later callback deferred.
    std::exception_ptr failure;
    ++m_assemblyDepth;
    try {
        work();
    } catch (...) {
        failure = std::current_exception();
    }
    if (--m_assemblyDepth == 0) {
        // The list is taken out first, so that a catch-up that starts another assembly fills a
        // fresh one.
        for (Component* component : std::exchange(m_deferred, {})) {
            component->catchUp();
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

bool World::defers(Component& component) {
    if (m_assemblyDepth > 0) {
        m_deferred.push_back(&component);
    }
    return m_assemblyDepth > 0;
}

void World::dispatch(void (Component::*callback)()) {
    // Indexed, with the size read anew each time, because a callback may create components and
    // make the vector move. One created during this pass still gets its `OnStart` in it. The flag
    // is set before the call, so `OnStart` is not repeated even if it fails.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component& component = *m_components[i];
        if (component.m_running && !std::exchange(component.m_started, true)) {
            log::guarded([&] { component.OnStart(); });
        }
    }
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component& component = *m_components[i];
        // A component created during this second pass has not started, so it waits for the next
        // dispatch.
        if (component.m_running && component.m_started) {
            log::guarded([&] { (component.*callback)(); });
        }
    }
}

void World::settle() {
    destroyDue();
    // Changes that are requested by a change go into the emptied queue and wait for the next
    // `settle`.
    for (const auto& change : std::exchange(m_sceneChanges, {})) {
        log::guarded(change);
    }
    // Catches destructions that the scene changes have just made due, so that they are freed in
    // this frame too.
    destroyDue();
    freeDead();
}

void World::clear() {
    // Ends only because `destroyNow` takes the root out of `m_roots`. Roots created on the way are
    // destroyed as well.
    while (!m_roots.empty()) {
        m_roots.back()->destroyNow();
    }
    m_destructions.clear();
    m_sceneChanges.clear();
    sceneLoaded.clear();
    freeDead();
}

Object& World::adopt(std::unique_ptr<Object> object) {
    object->m_scene = activeSceneName();
    m_roots.push_back(object.get());
    return *m_objects.emplace_back(std::move(object));
}

Component& World::adopt(std::unique_ptr<Component> component) {
    return *m_components.emplace_back(std::move(component));
}

void World::destroyLater(float delay, std::function<void()> carryOut) {
    m_destructions.push_back({m_time.now() + static_cast<double>(delay), std::move(carryOut)});
}

void World::destroyDue() {
    for (std::size_t i = 0; i < m_destructions.size(); ++i) {
        if (m_destructions[i].due <= m_time.now()) {
            // Emptied before it runs, because the closure may queue more destructions and move the
            // vector. The empty closure also marks the entry for erasure below. An entry added
            // with no delay is reached in this same pass.
            log::guarded(std::exchange(m_destructions[i].carryOut, nullptr));
        }
    }
    std::erase_if(m_destructions, [](const Destruction& destruction) { return !destruction.carryOut; });
}

void World::destroyRoots(const std::function<bool(const Object&)>& isDoomed) {
    // What an `OnDestroy` creates belongs to the dying scene too.
    for (auto doomed = m_roots.begin(); doomed != m_roots.end();) {
        if (isDoomed(**doomed)) {
            (*doomed)->destroyNow();
            // Destroying a root changes `m_roots` and may run code that changes it further, so no
            // iterator survives; the search starts over.
            doomed = m_roots.begin();
        } else {
            ++doomed;
        }
    }
}

void World::freeDead() {
    // Cleared first, so that a death noted by a destructor below is kept for the next call.
    if (std::exchange(m_hasDead, false)) {
        const auto objects = takeDead(m_objects);
        const auto components = takeDead(m_components);
    }
}

} // namespace kelvarra::engine
