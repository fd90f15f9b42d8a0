/*
 * Keeps one table, shared by the whole program, from the address of a type to the function that
 * makes such a component; declarations fill it and makeComponent reads it.
 */
#include "engine/world/DeclareComponent.h"

#include <stdexcept>
#include <unordered_map>

namespace kelvarra::engine {
namespace {

// Built on first use, so a declaration that runs during static initialisation finds it ready.
std::unordered_map<const Type*, ComponentFactory>& componentFactories() {
    static std::unordered_map<const Type*, ComponentFactory> factories;
    return factories;
}

} // namespace

void setComponentFactory(const Type& type, ComponentFactory factory) {
    componentFactories()[&type] = factory;
}

std::unique_ptr<Component> makeComponent(const Type& type) {
    const auto found = componentFactories().find(&type);
    if (found == componentFactories().end()) {
        throw std::invalid_argument(type.name() + " is no component that can be added");
    }
    return found->second();
}

} // namespace kelvarra::engine
