/*
 * Keeps a list of figures and, in each animation phase, moves on those whose host object is active
 * in the hierarchy.
 */
#include "engine/skeleton/SkeletonAnimator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/world/Component.h"
#include "engine/world/Object.h"

#include <algorithm>

namespace kelvarra::engine {

SkeletonAnimator::SkeletonAnimator(Engine& engine) {
    engine.on(Phase::Animation, [this, &engine] {
        const float seconds = engine.time().delta();
        // Listeners of events may add or remove figures, so the list is walked by index.
        for (std::size_t i = 0; i < m_figures.size(); ++i) {
            // Copied, because a listener that adds a figure may move the list's storage.
            const Entry entry = m_figures[i];
            if (entry.host->object().activeInHierarchy()) {
                log::guarded([&] { entry.figure->advance(seconds); });
            }
        }
    });
}

// Only pointers are kept, so a figure must be removed before it or its host goes.
void SkeletonAnimator::add(Component& host, AnimatedFigure& figure) {
    m_figures.push_back({&host, &figure});
}

void SkeletonAnimator::remove(const AnimatedFigure& figure) {
    std::erase_if(m_figures, [&figure](const Entry& entry) { return entry.figure == &figure; });
}

} // namespace kelvarra::engine
