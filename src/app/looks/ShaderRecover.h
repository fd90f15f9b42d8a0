#pragma once

#include "engine/world/Component.h"

namespace kelvarra {

/// Points the materials of the images and meshes below its object, inactive ones too, at the run-time shaders of their
/// shaders' names, on its first frame. Packages made elsewhere name shaders that this build knows by another name.
class ShaderRecover final : public engine::Component {
public:
    bool m_bIsRecovered = false;

    void OnFrame() override;
    void recover();
};

} // namespace kelvarra
