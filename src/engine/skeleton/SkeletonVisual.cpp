/*
 * Shows skeletons in the world, whole or split so that some slots sort apart from the rest. A
 * parts component registers with the visual on its parent when enabled; the visual then hides the
 * claimed slots in its own runtime and marks them in the claimant, which draws them from the same
 * pose. Claims are worked out afresh when a claimant comes or goes and when the runtime is made or
 * given new data, since slot indices belong to the data.
 */
#include "engine/skeleton/SkeletonVisual.h"

#include "engine/core/Log.h"
#include "engine/world/DeclareComponent.h"
#include "engine/world/Object.h"

#include <glm/common.hpp>

#include <limits>

namespace kelvarra::engine {
namespace {

/// Skeleton units to a world unit.
constexpr float kUnitsPerWorldUnit = 100;
/// How far the parts of a figure reach beyond its bones, in skeleton units: a weapon on a hand, a head on a neck.
constexpr float kPartRoom = 90;

} // namespace

std::string SkeletonVisual::describe() const {
    return "the skeleton visual of \"" + object().name() + "\"";
}

void SkeletonVisual::OnCreate() {
    createFigure(*this);
}

void SkeletonVisual::OnDestroy() {
    destroyFigure();
}

void SkeletonVisual::setSkin(const std::string& name) {
    // Stored even without a runtime, so that one made later starts with this skin.
    skin = name;
    if (m_state) {
        m_state->setSkin(name);
    }
}

std::shared_ptr<TrackEntry> SkeletonVisual::setAnimation(const std::string& name, bool loops, int track) {
    if (track == 0) {
        // Track 0 is what a new runtime starts with, so its choice is kept in the fields; other
        // tracks live only in the runtime.
        animation = name;
        loop = loops;
    }
    return state().setAnimation(track, name, loops);
}

void SkeletonVisual::applyClaims() {
    if (!m_state) {
        return;
    }
    std::vector<bool>& hidden = m_state->hiddenSlots();
    // Starting from nothing hidden gives slots back to the figure once their claimant has gone.
    std::fill(hidden.begin(), hidden.end(), false);
    const SkeletonData& data = m_state->data();
    for (SkeletonParts* parts : m_claims) {
        // Sized anew because the data may have changed; names it lacks are skipped below.
        parts->m_mine.assign(data.slots().size(), false);
        for (const std::string& name : parts->slots) {
            const int slot = data.findSlot(name);
            if (slot >= 0) {
                hidden[slot] = true;
                parts->m_mine[slot] = true;
            }
        }
    }
}

FigurePlacement SkeletonVisual::placementFor(const RenderContext& context) const {
    const glm::mat4 toWorld = transform().matrix();
    const glm::vec3 scale = transform().scale();
    // The matrix is copied but the context is held by reference, so the placement must not outlive
    // the context.
    return {[&context, toWorld](float x, float y) {
                return context.toPixels(
                    glm::vec3(toWorld * glm::vec4(x / kUnitsPerWorldUnit, y / kUnitsPerWorldUnit, 0, 1)));
            },
            context.pixelsPerUnit * std::abs(scale.y) / kUnitsPerWorldUnit};
}

void SkeletonVisual::draw(RenderContext& context) {
    if (!m_state || !atlas) {
        return;
    }
    m_drawing.draw(*m_state, *atlas, context.pictures, context.list, sortKey(context, transform().position()),
                   placementFor(context), tint(), effectiveShader());
}

// Grows a box around the bones' origins, then takes it to the world. Bones at (0, 0) and (0, 200)
// give -90 to 90 by -90 to 290, which is -0.9 to 0.9 by -0.9 to 2.9 world units under an identity
// transform. Without bones there is no box, as the starting limits would stay inside out.
std::optional<Bounds> SkeletonVisual::bounds() const {
    if (!m_state || m_state->bonePoses().empty()) {
        return std::nullopt;
    }
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};
    for (const Affine& bone : m_state->bonePoses()) {
        low = glm::min(low, glm::vec2(bone.tx, bone.ty));
        high = glm::max(high, glm::vec2(bone.tx, bone.ty));
    }
    low -= kPartRoom;
    high += kPartRoom;
    const glm::mat4& toWorld = transform().matrix();
    Bounds box{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
    // All four corners are needed, since under a rotation any of them can be the outermost.
    for (const glm::vec2 corner : {low, high, glm::vec2(low.x, high.y), glm::vec2(high.x, low.y)}) {
        const glm::vec3 world = toWorld * glm::vec4(corner / kUnitsPerWorldUnit, 0, 1);
        box.min = glm::min(box.min, world);
        box.max = glm::max(box.max, world);
    }
    return box;
}

float SkeletonVisual::shadowWidth() const {
    // The absolute value keeps the width positive for a mirrored figure: a shadow of 80 at x scale
    // -1.5 is 1.2 wide.
    return skeleton ? skeleton->shadow() / kUnitsPerWorldUnit * std::abs(transform().scale().x) : Visual::shadowWidth();
}

void SkeletonParts::OnEnable() {
    Object* const parent = object().parent();
    // Only the direct parent is asked, not objects further up.
    m_owner = parent != nullptr ? parent->getComponent<SkeletonVisual>() : nullptr;
    if (!m_owner) {
        log::warning("the skeleton parts of \"" + object().name() + "\" have no skeleton visual on their parent");
        return;
    }
    m_owner->m_claims.push_back(this);
    // Does nothing while the owner has no runtime; the claim then takes effect when one is made.
    m_owner->applyClaims();
}

void SkeletonParts::OnDisable() {
    if (m_owner) {
        // The claim must go before the recount, or its slots would stay hidden in the owner.
        std::erase(m_owner->m_claims, this);
        m_owner->applyClaims();
    }
    m_owner = nullptr;
}

void SkeletonParts::draw(RenderContext& context) {
    if (!m_owner || !m_owner->m_state || !m_owner->atlas) {
        return;
    }
    // This object's position serves for sorting only; the owner's placement decides where the
    // parts land, so moving this object does not pull them off the figure.
    m_drawing.draw(*m_owner->m_state, *m_owner->atlas, context.pictures, context.list,
                   sortKey(context, transform().position()), m_owner->placementFor(context), tint() * m_owner->tint(),
                   effectiveShader(), &m_mine);
}

} // namespace kelvarra::engine

namespace kelvarra::engine {

void declareSkeletonTypes() {
    declare<SkeletonData, Asset>("SkeletonData");
    declare<SkeletonAtlas, Asset>("SkeletonAtlas");
    // Skeleton and skin are written through setters so that a live runtime follows. The animation
    // field is read when a runtime is made, so a running figure changes through the method, which
    // here works on track 0.
    declareComponent<SkeletonVisual, Visual>("SkeletonVisual")
        .field("skeleton", &SkeletonVisual::skeleton, &SkeletonVisual::setSkeleton)
        .field("atlas", &SkeletonVisual::atlas)
        .field("skin", &SkeletonVisual::skin, &SkeletonVisual::setSkin)
        .field("animation", &SkeletonVisual::animation)
        .field("loop", &SkeletonVisual::loop)
        .field("flipX", &SkeletonVisual::flipX)
        .method("setAnimation",
                [](SkeletonVisual& visual, const std::string& name, bool loops) { visual.setAnimation(name, loops); });
    declareComponent<SkeletonParts, Visual>("SkeletonParts").field("slots", &SkeletonParts::slots);
}

} // namespace kelvarra::engine
