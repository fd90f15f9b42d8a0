#pragma once

#include "engine/world/Transform.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace kelvarra::engine {

class Type;

/// What stays the same when an object changes its parent.
enum class Keep { WorldPlace, LocalPlace };

/// Whether a search below an object takes inactive objects in.
enum class Search { ActiveOnly, InactiveToo };

/// `component` as a `T`, or null. A final component type is the component's own type or none, so a comparison of
/// types serves, far quicker than a search of the hierarchy; the interface looks up components in every frame.
template <class T>
T* componentAs(Component* component) {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
        return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

/// A node of the scene: a name, a transform, children and components. The world owns it. Plain pointers and references
/// to objects and components last until the end of the frame; keep a `Handle` for longer.
class Object final : public Mortal {
public:
    static constexpr int kLayerCount = 32;

    /// An empty, active object: at its parent's place, or at the origin of the active scene.
    static Object& create(std::string name = "Object", Object* parent = nullptr);
    /// A copy of this tree and its stored fields, named with "(Clone)". References within the tree lead to the copies.
    Object& clone(Object* parent = nullptr) const;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    int layer() const { return m_layer; }
    /// Of this object only. Throws std::out_of_range unless it is below `kLayerCount`.
    void setLayer(int layer);

    Transform& transform() const { return m_transform; }

    bool active() const { return m_active; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);

    Object* parent() const { return m_parent; }
    /// Makes it the last child, or a root for null. Throws std::invalid_argument for a cycle or a destroyed parent.
    void setParent(Object* parent, Keep keep = Keep::WorldPlace);
    const Object& root() const { return m_parent != nullptr ? m_parent->root() : *this; }
    /// True for the object itself too.
    bool isWithin(const Object& ancestor) const;
    /// Walk a copy if the walk may add, move or destroy children.
    const std::vector<Object*>& children() const { return m_children; }
    /// Throws std::out_of_range.
    Object& child(std::size_t index) const;
    std::size_t siblingIndex() const;
    /// An index past the end makes it the last.
    void setSiblingIndex(std::size_t index);

    /// Follows a "/"-separated path of child names, inactive ones included; "." stays and ".." goes up. Null if
    /// missing.
    Object* find(std::string_view path);
    /// Like `find`, but throws std::out_of_range.
    Object& at(std::string_view path);

    /// The name of its scene; empty for a persistent object.
    const std::string& sceneName() const { return root().m_scene; }
    /// Lets the tree that holds this object survive scene changes.
    void makePersistent();

    template <class T, class... Arguments>
    T& addComponent(Arguments&&... arguments) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    /// Throws std::invalid_argument unless `type` was declared as a component.
    Component& addComponent(const Type& type);
    Component& attach(std::unique_ptr<Component> component);

    /// The transform first, then in the order of adding.
    const std::vector<Component*>& components() const { return m_components; }
    Component* getComponent(const Type& type) const;

    /// The first component that is a `T`, which may be any interface; null when there is none.
    template <class T>
    T* getComponent() const {
        for (Component* component : m_components) {
            if (auto* const match = componentAs<T>(component)) {
                return match;
            }
        }
        return nullptr;
    }
    /// Like `getComponent`, but throws std::out_of_range.
    template <class T>
    T& component() const {
        T* const found = getComponent<T>();
        if (found == nullptr) {
            throwMissing(typeid(T));
        }
        return *found;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        appendComponents(found);
        return found;
    }
    /// On this object and below it, depth first.
    template <class T>
    std::vector<T*> getComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        visit([&found](const Object& object) { object.appendComponents(found); }, search);
        return found;
    }
    template <class T>
    T* getComponentInChildren(Search search = Search::ActiveOnly) const {
        const std::vector<T*> found = getComponentsInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* getComponentInParents() const {
        T* const own = getComponent<T>();
        return own != nullptr || m_parent == nullptr ? own : m_parent->getComponentInParents<T>();
    }

    /// Visits this object and then its descendants, depth first. `visitor` must leave the tree's shape alone.
    void visit(const std::function<void(Object&)>& visitor, Search search = Search::InactiveToo) const;

    /// Calls `callback` for each running component, and logs its failures.
    void broadcast(const std::function<void(Component&)>& callback) const;

    /// Destroys the tree at the end of the frame, or of the first frame after `delay` seconds of scaled time.
    void destroy(float delay = 0);
    void destroyNow();

private:
    friend class Component;
    friend class World;

    explicit Object(std::string name);

    template <class T>
    void appendComponents(std::vector<T*>& found) const {
        for (Component* component : m_components) {
            if (auto* const match = componentAs<T>(component)) {
                found.push_back(match);
            }
        }
    }
    [[noreturn]] void throwMissing(const std::type_info& componentType) const;
    std::vector<Object*>& siblings() const;
    void refreshActivity();

    std::string m_name;
    std::string m_tag;
    /// Meaningful on a root only.
    std::string m_scene;
    mutable Transform m_transform;
    Object* m_parent = nullptr;
    std::vector<Object*> m_children;
    std::vector<Component*> m_components;
    int m_layer = 0;
    bool m_active = true;
    bool m_activeInHierarchy = true;
    bool m_dying = false;
};

} // namespace kelvarra::engine
