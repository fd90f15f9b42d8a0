/*
 * Holds the runtime of a figure from creation to removal: fields set before creation are only
 * stored, and later changes of data go to the live runtime.
 */
#include "engine/skeleton/SkeletonFigure.h"

#include "engine/core/Engine.h"

#include <stdexcept>

namespace kelvarra::engine {

Skeleton& SkeletonFigure::state() {
    if (!m_state) {
        throw std::logic_error(describe() + " has no skeleton yet");
    }
    return *m_state;
}

void SkeletonFigure::createFigure(Component& host) {
    m_created = true;
    // Joining the animator without a runtime is fine, since advance() then does nothing.
    Engine::current().service<SkeletonAnimator>().add(host, *this);
    if (skeleton) {
        makeState();
    }
}

void SkeletonFigure::destroyFigure() {
    Engine::current().service<SkeletonAnimator>().remove(*this);
}

void SkeletonFigure::makeState() {
    m_state = Skeleton::posed(skeleton, skin, animation, loop, flipX);
    // Comes after m_state is set, because overrides read it.
    posed();
}

void SkeletonFigure::setSkeleton(std::shared_ptr<SkeletonData> data) {
    skeleton = std::move(data);
    if (!m_created) {
        return; // a template sets its fields first, and the state is made once they are all there
    }
    if (!skeleton) {
        m_state.reset();
    } else if (m_state) {
        m_state->setData(skeleton);
        posed();
    } else {
        makeState();
    }
}

void SkeletonFigure::advance(float seconds) {
    if (m_state) {
        // Copied at every step, so a plain write to the field takes effect.
        m_state->flipX = flipX;
        m_state->update(seconds);
    }
}

} // namespace kelvarra::engine
