#pragma once

#include "engine/core/Handle.h"

namespace kelvarra {

/// Something on screen that the simulation talks to. The engine may destroy it at any time, so the simulation holds
/// it by an `engine::Handle`.
class LinkedView {
public:
    virtual ~LinkedView() = default;

    /// A component answers with its own.
    virtual engine::Lifeline lifeline() const = 0;
};

} // namespace kelvarra
