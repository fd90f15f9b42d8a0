/*
 * Builds, rearranges and takes down the object tree. A living object stands in its parent's list
 * of children or, without a parent, among the world's roots, and siblings() picks the list from
 * m_parent. Changes of parent or of the active flag pass through refreshActivity, which settles
 * the flags of the whole subtree before components catch up. Destruction marks the object as
 * dying, retires its components, destroys its children and unlinks it before anything is declared
 * dead.
 */
#include "engine/world/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/world/DeclareComponent.h"
#include "engine/world/World.h"

#include <algorithm>
#include <stdexcept>

namespace kelvarra::engine {

// The transform is a plain member that never goes through attach, so it is listed and given its
// object by hand. Standing first in the list, it is found by the same lookups as other components.
Object::Object(std::string name) : m_name(std::move(name)), m_components{&m_transform} {
    m_transform.m_object = this;
}

Object& Object::create(std::string name, Object* parent) {
    Object& object = world().adopt(std::unique_ptr<Object>(new Object(std::move(name))));
    // With a null parent this returns at once, since a new object has none, and the object stays
    // where adopt put it.
    object.setParent(parent, Keep::LocalPlace);
    return object;
}

void Object::setLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        throw std::out_of_range("there is no layer " + std::to_string(layer));
    }
    m_layer = layer;
}

void Object::setActive(bool active) {
    m_active = active;
    refreshActivity();
}

void Object::refreshActivity() {
    const auto shouldBeActive = [](const Object& object) {
        // Reads the parent's settled flag, which is right only if parents are updated before their
        // children; visit goes in that order.
        return object.m_active && (object.m_parent == nullptr || object.m_parent->m_activeInHierarchy);
    };
    // Nothing below can change if this flag does not. Activating a child of an inactive parent,
    // for example, sets m_active but ends here.
    if (m_activeInHierarchy == shouldBeActive(*this)) {
        return;
    }
    // The whole tree changes before any callback can look at it.
    visit([&](Object& object) { object.m_activeInHierarchy = shouldBeActive(object); });
    // The components are collected before the first callback, so callbacks that add or move
    // objects do not disturb the loop.
    for (Component* component : getComponentsInChildren<Component>(Search::InactiveToo)) {
        component->catchUp();
    }
}

void Object::setParent(Object* parent, Keep keep) {
    if (parent == m_parent || !alive()) {
        return;
    }
    // isWithin holds for the object itself too, so this also refuses to make an object its own
    // parent.
    if (parent != nullptr && (!parent->alive() || parent->isWithin(*this))) {
        throw std::invalid_argument("\"" + m_name + "\" cannot become a child of \"" + parent->m_name + "\"");
    }
    // The world place is worked out through the parent, so it must be read before the link
    // changes.
    const glm::vec3 position = m_transform.position();
    const glm::quat rotation = m_transform.rotation();
    const glm::vec3 scale = m_transform.scale();

    // Takes the scene from the old root while still linked to it; the object needs a name of its
    // own if it becomes a root.
    m_scene = std::string(sceneName());
    // siblings() follows m_parent, so the object must leave the old list before the assignment and
    // enter the new one after it.
    std::erase(siblings(), this);
    m_parent = parent;
    siblings().push_back(this);
    m_transform.refreshLaidOut();
    m_transform.invalidate();
    if (keep == Keep::WorldPlace) {
        m_transform.setPosition(position);
        m_transform.setRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
        m_transform.setLocalScale(parent != nullptr ? unscaled(scale, parent->m_transform.scale()) : scale);
    }
    refreshActivity();
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (m_parent != nullptr && m_parent->isWithin(ancestor));
}

Object& Object::child(std::size_t index) const {
    if (index >= m_children.size()) {
        throw std::out_of_range("\"" + m_name + "\" has no child " + std::to_string(index));
    }
    return *m_children[index];
}

std::vector<Object*>& Object::siblings() const {
    return m_parent != nullptr ? m_parent->m_children : world().m_roots;
}

std::size_t Object::siblingIndex() const {
    return static_cast<std::size_t>(std::ranges::find(siblings(), this) - siblings().begin());
}

void Object::setSiblingIndex(std::size_t index) {
    std::vector<Object*>& row = siblings();
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C. An object
    // that is in no list, such as a destroyed one, is not put back.
    if (std::erase(row, this) != 0) {
        row.insert(row.begin() + static_cast<std::ptrdiff_t>(std::min(index, row.size())), this);
    }
}

// Handles one step and leaves the rest of the path to the object it reaches. "Arm/../Leg" goes to
// Arm, back here and on to Leg. An empty step stays in place, so an empty path finds the object
// itself, and ".." on a root gives null.
Object* Object::find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const auto follow = [&](Object* next) {
        return next == nullptr || slash == std::string_view::npos ? next : next->find(path.substr(slash + 1));
    };
    if (step.empty() || step == "." || step == "..") {
        return follow(step == ".." ? m_parent : this);
    }
    // Among children of the same name only the first is followed, even if the rest of the path
    // exists only below a later one.
    const auto named = std::ranges::find(m_children, step, &Object::m_name);
    return named != m_children.end() ? follow(*named) : nullptr;
}

Object& Object::at(std::string_view path) {
    Object* const found = find(path);
    if (found == nullptr) {
        throw std::out_of_range("\"" + m_name + "\" has no child \"" + std::string(path) + "\"");
    }
    return *found;
}

// Climbs to the root, because that is where sceneName() reads the name.
void Object::makePersistent() {
    if (m_parent != nullptr) {
        m_parent->makePersistent();
    }
    m_scene.clear();
}

Component& Object::addComponent(const Type& type) {
    return attach(makeComponent(type));
}

Component& Object::attach(std::unique_ptr<Component> component) {
    if (m_dying) {
        throw std::logic_error("\"" + m_name + "\" has been destroyed");
    }
    Component& attached = world().adopt(std::move(component));
    attached.m_object = this;
    m_components.push_back(&attached);
    // The first layout added takes charge of the transform; later ones leave it alone while that
    // one is set.
    if (auto* const layout = dynamic_cast<PlaneLayout*>(&attached);
        layout != nullptr && m_transform.layout() == nullptr) {
        m_transform.setLayout(layout);
    }
    // Comes last, so the component already knows its object and is listed there when it catches
    // up.
    attached.catchUp();
    return attached;
}

Component* Object::getComponent(const Type& type) const {
    const auto found = std::ranges::find_if(
        m_components, [&](const Component* component) { return Type::of(typeid(*component)).derivesFrom(type); });
    return found != m_components.end() ? *found : nullptr;
}

void Object::throwMissing(const std::type_info& componentType) const {
    throw std::out_of_range("\"" + m_name + "\" has no " + readableName(componentType));
}

void Object::visit(const std::function<void(Object&)>& visitor, Search search) const {
    // Going through the mutable transform yields a non-const object from this const method. The
    // starting object is visited even if it is inactive and the search is for active ones only.
    visitor(m_transform.object());
    for (const Object* child : m_children) {
        if (child->m_active || search == Search::InactiveToo) {
            child->visit(visitor, search);
        }
    }
}

void Object::broadcast(const std::function<void(Component&)>& callback) const {
    // Walks a copy, since a callback may attach a component and so reallocate m_components.
    for (Component* component : std::vector(m_components)) {
        if (component->running()) {
            log::guarded([&] { callback(*component); });
        }
    }
}

void Object::destroy(float delay) {
    // The handle lets the delayed call do nothing if the object has died in the meantime.
    world().destroyLater(delay, [self = Handle(this)] {
        if (self) {
            self->destroyNow();
        }
    });
}

void Object::destroyNow() {
    // A repeated call, or one made by a callback while this one runs, ends here. From now on
    // attach refuses new components.
    if (std::exchange(m_dying, true)) {
        return;
    }
    // Components retire while the object is still linked to its parent and its children still
    // exist.
    for (Component* component : std::vector(m_components)) {
        component->retire();
    }
    // Takes the first child afresh each time, since the list shrinks as children unlink
    // themselves.
    while (!m_children.empty()) {
        Object* const child = m_children.front();
        child->destroyNow();
        // A child whose own destruction led here is still in the list.
        std::erase(m_children, child);
    }
    std::erase(siblings(), this);
    m_activeInHierarchy = false;
    for (Component* component : m_components) {
        component->die();
    }
    die();
    world().noteDeath();
}

} // namespace kelvarra::engine
