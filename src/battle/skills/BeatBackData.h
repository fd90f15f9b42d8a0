#pragma once

#include "math/FixVector3.h"

namespace kelvarra {

/// A running knock-back.
struct BeatBackData {
    FixVector3 m_direction;
    /// Units per second; it halves in every frame.
    Fix64 m_speed;
};

} // namespace kelvarra
