/*
 * Declares the engine's basic types to the reflection system, with the members that can be reached
 * by name. Two coercions let an object and its components stand in for one another. World types
 * are declared first and each base comes before the types derived from it, so the physics types
 * find Component already declared.
 */
#include "engine/core/CoreTypes.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/world/DeclareComponent.h"

namespace kelvarra::engine {
namespace {

/// Where a component is wanted, an object or any of its components stands for the object's component of that type.
Value componentStoodFor(const Value& given, const Type& wanted) {
    // Reading the value as an object relies on Object's own coercion when a component is given. A
    // Transform given where a RigidBody is wanted thus leads to its object, and from there to that
    // object's RigidBody.
    const Object& object = fromValue<Object&>(given);
    Component* const component = object.getComponent(wanted);
    if (component == nullptr) {
        // A missing component is an error and not a null, so a wrong reference shows up where it
        // is converted.
        throw std::invalid_argument("\"" + object.name() + "\" has no " + wanted.name());
    }
    return toValue(component);
}

Value objectStoodFor(const Value& given, const Type& /*wanted*/) {
    const Instance* const instance = given.instance();
    const bool isComponent = instance != nullptr && instance->type->derivesFrom(typeOf<Component>());
    // Only components are replaced. Anything else, including a value that is no instance at all,
    // goes back as it came.
    return isComponent ? toValue(&fromValue<Component&>(given).object()) : given;
}

void declareWorldTypes() {
    declare<Object>("Object").coercion(objectStoodFor);
    // Writes to "enabled" go through the setter, so that changing it by name has the same effects
    // as in code.
    declare<Component>("Component")
        .coercion(componentStoodFor)
        .field("enabled", &Component::enabled, &Component::setEnabled);
    declare<Transform, Component>("Transform");
}

void declareBasicAssets() {
    declare<Asset>("Asset").property("name", &Asset::name);
    declare<TextAsset, Asset>("TextAsset").property("text", &TextAsset::bytes);
    declare<ObjectTemplate, Asset>("ObjectTemplate");
    declare<SceneAsset, Asset>("SceneAsset");
}

void declarePhysicsTypes() {
    // The centre and the trigger flag are declared once, on the base, and not repeated for the box
    // and the sphere.
    declare<Collider, Component>("Collider").field("center", &Collider::center).field("trigger", &Collider::trigger);
    declareComponent<BoxCollider, Collider>("BoxCollider").field("size", &BoxCollider::size);
    declareComponent<SphereCollider, Collider>("SphereCollider").field("radius", &SphereCollider::radius);
    declareComponent<RigidBody>("RigidBody")
        .field("mass", &RigidBody::mass)
        .field("velocity", &RigidBody::velocity)
        .field("gravity", &RigidBody::gravity)
        .field("kinematic", &RigidBody::kinematic)
        .field("speculative", &RigidBody::speculative)
        .method("push", &RigidBody::push);
}

} // namespace

void declareCoreTypes() {
    declareWorldTypes();
    declareBasicAssets();
    declarePhysicsTypes();
}

} // namespace kelvarra::engine
