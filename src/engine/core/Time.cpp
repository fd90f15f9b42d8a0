#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kelvarra::engine {

void Time::setScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        throw std::invalid_argument("the time scale must be finite and not negative");
    }
    m_scale = scale;
}

void Time::beginFrame(float realSeconds) {
    // Without a limit, a slow frame would make the next one slower still.
    constexpr double kLongestPhysicsBacklog = 1;

    ++m_frame;
    m_realDelta = realSeconds;
    m_delta = realSeconds * m_scale;
    m_realNow += static_cast<double>(m_realDelta);
    m_now += static_cast<double>(m_delta);
    m_physicsBacklog = std::min(m_physicsBacklog + static_cast<double>(m_delta), kLongestPhysicsBacklog);
}

bool Time::nextPhysicsStep() {
    m_inPhysicsStep = m_physicsBacklog >= static_cast<double>(kPhysicsStep);
    if (m_inPhysicsStep) {
        m_physicsBacklog -= static_cast<double>(kPhysicsStep);
    }
    return m_inPhysicsStep;
}

} // namespace kelvarra::engine
