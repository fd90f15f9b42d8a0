/*
 * Solves a throw for its times and start velocity when it is set up, then answers positions and
 * velocities at any time from these. setTime moves a stored time and position along the same
 * curve.
 */
#include "view/bullets/ParabolaPath.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kelvarra {

ParabolaPath::ParabolaPath(const glm::vec3& start, const glm::vec3& end, float height, float gravity) {
    Init(start, end, height, gravity);
}

void ParabolaPath::Init(const glm::vec3& start, const glm::vec3& end, float height, float gravity) {
    // Written as a negation so that NaN is refused as well as zero and positive values.
    if (!(gravity < 0)) {
        throw std::invalid_argument("A throw needs a gravity below zero");
    }
    m_start = start;
    m_end = end;
    m_height = height;
    m_gravity = gravity;
    // From y = 0 to y = 2 with height 3 and gravity -10 the top is 5: the rise takes sqrt(0.2 * 5)
    // = 1 second, the fall sqrt(0.2 * 3), about 0.77, and the upward start speed is 10.
    const float top = std::max(start.y, end.y) + height;
    m_upTime = std::sqrt((-2 / gravity) * (top - start.y));
    m_downTime = std::sqrt((-2 / gravity) * (top - end.y));
    m_totalTime = m_upTime + m_downTime;
    m_velocityStart = {(end.x - start.x) / m_totalTime, -(m_upTime * gravity), (end.z - start.z) / m_totalTime};
    m_position = start;
    m_time = 0;
}

glm::vec3 ParabolaPath::GetPosition(float time) const {
    if (time == 0) {
        return m_start;
    }
    // The end is returned as given, since the formula could miss it by a rounding error.
    if (time == m_totalTime) {
        return m_end;
    }
    return m_start + m_velocityStart * time + glm::vec3(0, m_gravity * 0.5F * time * time, 0);
}

glm::vec3 ParabolaPath::GetVelocity(float time) const {
    if (time == 0) {
        return m_velocityStart;
    }
    return m_velocityStart + glm::vec3(0, m_gravity * time, 0);
}

void ParabolaPath::setTime(float time) {
    // Without the clamp, a time past the total carries the position on below the end.
    if (isClampStartEnd) {
        time = std::clamp(time, 0.0F, m_totalTime);
    }
    m_time = time;
    m_position = GetPosition(time);
}

} // namespace kelvarra
