#pragma once

#include <cstdint>

namespace kelvarra::engine {

/// The frame clock. All spans are seconds; they follow the time scale unless their name says "real".
class Time {
public:
    static constexpr float kPhysicsStep = 0.02F;

    /// The length of this frame, or of the physics step while one runs.
    float delta() const { return m_inPhysicsStep ? kPhysicsStep : m_delta; }
    float realDelta() const { return m_realDelta; }
    double now() const { return m_now; }
    double realNow() const { return m_realNow; }

    /// The number of the current frame, from 1; 0 before the first.
    std::int64_t frame() const { return m_frame; }

    float scale() const { return m_scale; }
    /// Takes effect with the next frame. Throws std::invalid_argument unless the scale is finite and not negative.
    void setScale(float scale);

    /// The rate that the main loop paces itself to.
    int targetFrameRate() const { return m_targetFrameRate; }
    void setTargetFrameRate(int framesPerSecond) { m_targetFrameRate = framesPerSecond; }

    void beginFrame(float realSeconds);
    /// Enters the next physics step that is due in this frame; false once none is left.
    bool nextPhysicsStep();

private:
    float m_delta = 0;
    float m_realDelta = 0;
    float m_scale = 1;
    double m_now = 0;
    double m_realNow = 0;
    double m_physicsBacklog = 0;
    std::int64_t m_frame = 0;
    int m_targetFrameRate = 60;
    bool m_inPhysicsStep = false;
};

/// Seconds since the system started this process, to a hundredth; on a system that does not tell, since the first
/// call.
double secondsSinceLaunch();

} // namespace kelvarra::engine
