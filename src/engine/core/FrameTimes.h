#pragma once

#include <string>
#include <vector>

namespace kelvarra::engine {

/// The real lengths of the frames of a stretch of play, as the player saw them go by.
class FrameTimes {
public:
    /// Counts the frame that began `realNow` seconds of the real clock after an earlier call; the first call only
    /// marks the start.
    void frameAt(double realNow);
    std::size_t frames() const { return m_lengths.size(); }
    /// "N frames a second, median M ms, 99th percentile P ms, over S s"; empty before two frames.
    std::string summary() const;

private:
    std::vector<double> m_lengths;
    double m_last = -1;
};

} // namespace kelvarra::engine
