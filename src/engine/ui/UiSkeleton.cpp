#include "engine/ui/UiSkeleton.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Object.h"

#include <stdexcept>

namespace kelvarra::engine {

Skeleton& UiSkeleton::state() {
    if (!m_state) {
        throw std::logic_error("the interface skeleton of \"" + object().name() + "\" has no skeleton yet");
    }
    return *m_state;
}

void UiSkeleton::setSkeleton(std::shared_ptr<SkeletonData> data) {
    skeleton = std::move(data);
    if (!skeleton) {
        m_state.reset();
    } else if (m_state) {
        m_state->setData(skeleton);
    } else if (m_created) {
        makeState(); // a template sets its fields first, and the state is made once they are all there
    }
}

void UiSkeleton::OnCreate() {
    m_created = true;
    Engine::current().service<SkeletonAnimator>().add(*this, *this);
    if (skeleton && !m_state) {
        makeState();
    }
}

void UiSkeleton::OnDestroy() {
    Engine::current().service<SkeletonAnimator>().remove(*this);
}

void UiSkeleton::makeState() {
    m_state = Skeleton::posed(skeleton, skin, animation, loop, flipX);
}

void UiSkeleton::advance(float seconds) {
    if (m_state) {
        m_state->flipX = flipX;
        m_state->update(seconds);
    }
}

void UiSkeleton::build(UiDrawContext& context) {
    if (!m_state || !atlas || context.pictures == nullptr) {
        return;
    }
    const UiPlacement place = rect().placement();
    const FigurePlacement figure{[&](float x, float y) {
                                     return context.toPixels(place.toCanvas({x, y}));
                                 },
                                 context.pixelsPerUnit * glm::length(place.axes[1])};
    m_drawing.draw(*m_state, *atlas, *context.pictures, context.list, context.key, figure, tint(), effectiveShader());
}

} // namespace kelvarra::engine
