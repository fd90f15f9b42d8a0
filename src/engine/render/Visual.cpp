/*
 * Holds what all visuals share: a process-wide list of those alive, and the rules for their order,
 * colour and material. Visuals enter the list when made and leave a hole when destroyed, which
 * `all` closes.
 */
#include "engine/render/Visual.h"

#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvarra::engine {
namespace {

struct VisualList {
    /// Slots of destroyed visuals are null until the next `all`.
    std::vector<Visual*> visuals;
    bool holed = false;
};

VisualList& visualList() {
    static VisualList list;
    return list;
}

} // namespace

glm::vec2 RenderContext::toPixels(const glm::vec3& world) const {
    // Drops z and w without dividing by w, so the matrix must leave w at 1.
    return worldToPixels * glm::vec4(world, 1);
}

Visual::Visual() : m_index(visualList().visuals.size()) {
    visualList().visuals.push_back(this);
}

Visual::~Visual() {
    VisualList& list = visualList();
    // Emptying the slot, not erasing it, keeps every other `m_index` right.
    list.visuals[m_index] = nullptr;
    list.holed = true;
}

// Making a visual may move the list's storage, so don't hold the span across that.
std::span<Visual* const> Visual::all() {
    VisualList& list = visualList();
    if (list.holed) {
        std::erase(list.visuals, nullptr);
        for (std::size_t i = 0; i < list.visuals.size(); ++i) {
            list.visuals[i]->m_index = i;
        }
        list.holed = false;
    }
    return list.visuals;
}

SortKey Visual::sortKey(const RenderContext& context, const glm::vec3& world) const {
    std::int64_t order = sortingOrder;
    if (depthSorted) {
        // Truncated toward zero, as orders taken from a depth are everywhere.
        order += static_cast<std::int64_t>(world.z * -1000.0F);
    }
    constexpr std::int64_t kLeast = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    // Clamping keeps extreme orders from wrapping round to the other end.
    return {context.pass, sortingLayer, static_cast<std::int32_t>(std::clamp(order, kLeast, kMost))};
}

Color Visual::tint() const {
    if (colorOverride) {
        return color * *colorOverride;
    }
    return material ? color * material->color : color;
}

Shader Visual::effectiveShader() const {
    return material ? material->shader : shader;
}

Material& Visual::ownMaterial() {
    // Also true after another material was assigned, which is then copied afresh.
    if (!m_ownMaterial || material != m_ownMaterial) {
        if (material) {
            m_ownMaterial = std::make_shared<Material>(*material);
        } else {
            m_ownMaterial = std::make_shared<Material>();
            // The colour isn't copied, as `tint` would then apply it twice.
            m_ownMaterial->shader = shader;
            m_ownMaterial->shaderName = shaderName(shader);
        }
        material = m_ownMaterial;
    }
    return *m_ownMaterial;
}

} // namespace kelvarra::engine
