#pragma once

#include <glm/vec3.hpp>

namespace kelvarra {

/// A throw from one point to another that first rises `height` above the higher of the two. All in single precision.
class ParabolaPath {
public:
    ParabolaPath() = default;
    /// `gravity` must be below zero.
    ParabolaPath(const glm::vec3& start, const glm::vec3& end, float height, float gravity);

    /// Setting `time` keeps it within the flight.
    bool isClampStartEnd = false;

    void Init(const glm::vec3& start, const glm::vec3& end, float height, float gravity);

    /// Exactly the start at 0 and exactly the end at `totalTime`.
    glm::vec3 GetPosition(float time) const;
    glm::vec3 GetVelocity(float time) const;

    const glm::vec3& start() const { return m_start; }
    const glm::vec3& end() const { return m_end; }
    float height() const { return m_height; }
    float gravity() const { return m_gravity; }
    float upTime() const { return m_upTime; }
    float downTime() const { return m_downTime; }
    float totalTime() const { return m_totalTime; }
    glm::vec3 top() const { return GetPosition(m_upTime); }
    const glm::vec3& velocityStart() const { return m_velocityStart; }
    const glm::vec3& position() const { return m_position; }
    glm::vec3 velocity() const { return GetVelocity(m_time); }

    float time() const { return m_time; }
    void setTime(float time);

private:
    glm::vec3 m_start{0};
    glm::vec3 m_end{0};
    float m_height = 0;
    float m_gravity = 0;
    float m_upTime = 0;
    float m_downTime = 0;
    float m_totalTime = 0;
    glm::vec3 m_velocityStart{0};
    glm::vec3 m_position{0};
    float m_time = 0;
};

} // namespace kelvarra
