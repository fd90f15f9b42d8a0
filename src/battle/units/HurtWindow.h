#pragma once

#include "math/Fix64.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace kelvarra {

/// The hit points lost within the last few logic frames. A window of no frames collects nothing.
class HurtWindow {
public:
    explicit HurtWindow(int frames) : m_listHurtInFrame(static_cast<std::size_t>(std::max(frames, 0))) {}

    Fix64 sum() const { return m_fixCumulativeHurt; }

    void add(Fix64 loss) {
        if (!m_listHurtInFrame.empty()) {
            m_listHurtInFrame[m_nHurtIndex] += loss;
            m_fixCumulativeHurt += loss;
        }
    }

    /// Begins a new frame, and forgets the oldest.
    void advance() {
        if (m_listHurtInFrame.empty()) {
            return;
        }
        m_nHurtIndex = (m_nHurtIndex + 1) % m_listHurtInFrame.size();
        if (Fix64& oldest = m_listHurtInFrame[m_nHurtIndex]; oldest > 0) {
            m_fixCumulativeHurt -= std::exchange(oldest, Fix64::Zero);
        }
    }

private:
    std::vector<Fix64> m_listHurtInFrame;
    std::size_t m_nHurtIndex = 0;
    Fix64 m_fixCumulativeHurt;
};

} // namespace kelvarra
