#pragma once

#include "engine/world/Component.h"

namespace kelvarra {

/// Adds the saved lightmaps of its object's `SavedLightmaps` to the scene's list, once, when first enabled, and lets
/// them light their meshes. Lightmaps that the list holds already are used where they are.
class LightmapAutoLoad final : public engine::Component {
public:
    void OnEnable() override;

private:
    bool m_loaded = false;
};

} // namespace kelvarra
