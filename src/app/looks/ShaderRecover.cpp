/*
 * Rebinds the shaders of the materials on its object and all children, once, on the first frame.
 */
#include "app/looks/ShaderRecover.h"

#include "engine/render/Material.h"
#include "engine/render/MeshVisual.h"
#include "engine/ui/UiGraphic.h"
#include "engine/world/Object.h"

namespace kelvarra {

void ShaderRecover::OnFrame() {
    if (!m_bIsRecovered) {
        recover();
    }
}

void ShaderRecover::recover() {
    using engine::Search;
    // Inactive children are included, because no later pass would reach them.
    for (engine::UiImage* const image : object().getComponentsInChildren<engine::UiImage>(Search::InactiveToo)) {
        if (image->material) {
            image->material->rebindShaders();
        }
    }
    for (engine::MeshVisual* const mesh : object().getComponentsInChildren<engine::MeshVisual>(Search::InactiveToo)) {
        // Meshes whose material name contains "Default" are left alone; images have no such
        // exception.
        if (mesh->material && mesh->material->name().find("Default") == std::string::npos) {
            mesh->material->rebindShaders();
        }
    }
    // Set last, so the pass counts as done only after both loops.
    m_bIsRecovered = true;
}

} // namespace kelvarra
