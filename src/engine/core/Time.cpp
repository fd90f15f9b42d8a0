/*
 * Advances the scaled and real clocks once a frame and hands out fixed physics steps from the
 * scaled time saved up. After `beginFrame`, the caller repeats `nextPhysicsStep` until it returns
 * false. Apart from that, it measures the age of the process.
 */
#include "engine/core/Time.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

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
    // After a frame of 3 seconds at scale 1 the backlog is 1, or 50 steps, though `m_now` still
    // moves on by 3.
    m_physicsBacklog = std::min(m_physicsBacklog + static_cast<double>(m_delta), kLongestPhysicsBacklog);
}

bool Time::nextPhysicsStep() {
    // What is left over carries into later frames: a backlog of 0.05 gives two steps and keeps
    // about 0.01. The call that returns false also switches `delta` back to the frame's length.
    m_inPhysicsStep = m_physicsBacklog >= static_cast<double>(kPhysicsStep);
    if (m_inPhysicsStep) {
        m_physicsBacklog -= static_cast<double>(kPhysicsStep);
    }
    return m_inPhysicsStep;
}

namespace {

/// The start in seconds after boot: the 22nd field of the process's status line, in clock ticks.
std::optional<double> launchAfterBoot() {
    std::ifstream file("/proc/self/stat");
    const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name stands in parentheses and may itself hold spaces or ")", so the last one is sought.
    const auto nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) {
        return std::nullopt;
    }
    // The fields after the name start with the third.
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    // Skips fields 3 to 21, so that the next read gets the 22nd.
    for (int number = 3; number < 22 && fields >> field; ++number) {
    }
    long long ticks = 0;
    if (!(fields >> ticks)) {
        return std::nullopt;
    }
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

double secondsSinceLaunch() {
    // Set on the first call even when the launch time is known, as the fallback below counts from
    // it.
    static const auto firstCall = std::chrono::steady_clock::now();
    static const std::optional<double> launch = launchAfterBoot();
    timespec now{};
    // This clock counts from boot and includes time suspended, as the launch time does, so the two
    // can be subtracted.
    if (launch && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - *launch;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - firstCall).count();
}

} // namespace kelvarra::engine
