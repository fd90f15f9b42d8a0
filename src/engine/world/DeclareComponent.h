#pragma once

#include "engine/reflect/Declare.h"
#include "engine/world/Object.h"

namespace kelvarra::engine {

using ComponentFactory = std::unique_ptr<Component> (*)();

void setComponentFactory(const Type& type, ComponentFactory factory);

/// Throws std::invalid_argument unless `type` was declared as a component.
std::unique_ptr<Component> makeComponent(const Type& type);

/// Lets templates and scripts add a `T` by `name`. An abstract base is declared with plain `declare`.
///
///     declareComponent<Turret>("Turret").field("range", &Turret::range).field("barrel", &Turret::barrel);
template <class T, class Base = Component>
Members<T> declareComponent(std::string name) {
    setComponentFactory(typeOf<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    return declare<T, Base>(std::move(name));
}

} // namespace kelvarra::engine
