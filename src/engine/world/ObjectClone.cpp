/*
 * Clones a tree in two passes within world().assemble. The first creates the objects and
 * components and records in m_copies which copy belongs to which original address. The second
 * reads each stored field from the original component and sets it on the copy, swapping references
 * by way of that map. It has to wait for the first pass to end, since a field may refer to an
 * object that is copied late.
 */
#include "engine/assets/References.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Convert.h"
#include "engine/world/World.h"

#include <unordered_map>

namespace kelvarra::engine {
namespace {

/// Copies the shape of a tree first and the fields afterwards, so that references within it can be redirected.
class TreeCopier {
public:
    Object& copyShape(const Object& original, Object* parent) {
        // Fixes the children to copy before anything is created.
        const std::vector<Object*> children = original.children();
        Object& copy = Object::create(original.name(), parent);
        copy.setTag(original.tag());
        copy.setLayer(original.layer());
        copy.setActive(original.active());
        copy.transform().setLocalPosition(original.transform().localPosition());
        copy.transform().setLocalRotation(original.transform().localRotation());
        copy.transform().setLocalScale(original.transform().localScale());
        // The object and its transform are entered separately, because a field may refer to
        // either.
        m_copies[&original] = toValue(&copy);
        m_copies[&original.transform()] = toValue(&copy.transform());
        copyComponents(original, copy);
        for (const Object* child : children) {
            copyShape(*child, &copy);
        }
        return copy;
    }

    void copyFields() const {
        for (const Value& original : m_components) {
            for (const Field* field : original.instance()->type->storedFields()) {
                const Value content = field->get.call({&original, 1});
                // The first argument is the component to write to, found as the copy of the
                // original. In the content, a reference to a child of the original becomes one to
                // the child's copy, while a reference out of the tree keeps its target.
                const Value arguments[] = {redirected(original), replaceLeaves(content, [this](const Value& leaf) {
                                               return redirected(leaf);
                                           })};
                field->set.call(arguments);
            }
        }
    }

private:
    /// A component of an undeclared type has nothing that could be copied, and is left out.
    void copyComponents(const Object& original, Object& copy) {
        for (Component* component : original.components()) {
            const Type& type = Type::of(typeid(*component));
            if (component != &original.transform() && type.base() != nullptr) {
                // Casting to void yields the address of the complete object, whichever base the
                // pointer names, so one component has one key.
                m_copies[dynamic_cast<const void*>(component)] = toValue(&copy.addComponent(type));
                m_components.push_back(toValue(component));
            }
        }
    }

    Value redirected(const Value& value) const {
        // Values that are no instances, and instances outside the tree, pass through unchanged.
        const auto copy = value.instance() != nullptr ? m_copies.find(value.instance()->address) : m_copies.end();
        return copy != m_copies.end() ? copy->second : value;
    }

    std::unordered_map<const void*, Value> m_copies;
    std::vector<Value> m_components;
};

} // namespace

Object& Object::clone(Object* parent) const {
    Object* copy = nullptr;
    world().assemble([&] {
        TreeCopier copier;
        // The copy grows as a root and is moved afterwards, so cloning an object into its own tree
        // does not alter that tree during the walk.
        copy = &copier.copyShape(*this, nullptr);
        copy->setName(m_name + "(Clone)");
        copy->setParent(parent, Keep::LocalPlace);
        copier.copyFields();
    });
    return *copy;
}

} // namespace kelvarra::engine
