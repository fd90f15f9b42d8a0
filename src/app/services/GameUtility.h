#pragma once

#include "engine/world/Object.h"

namespace kelvarra {

/// Lookups in the scene graph.
class GameUtility {
public:
    /// The descendant at a "/"-separated path of child names, active or not; null when there is none.
    static engine::Object* GetChild(engine::Object& root, std::string_view path) { return root.find(path); }

    /// Null when the descendant or its component is missing.
    template <class T>
    static T* GetChildComponent(engine::Object& root, std::string_view path) {
        const engine::Object* const child = GetChild(root, path);
        return child != nullptr ? child->getComponent<T>() : nullptr;
    }

    /// Moves `root` and everything below it to `layer`.
    static void SetLayer(engine::Object& root, int layer);
};

} // namespace kelvarra
