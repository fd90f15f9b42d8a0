#pragma once

#include "engine/world/Routine.h"

#include <memory>

namespace kelvarra {

/// Lets routines load one at a time, by polling a flag once a frame.
class LoadingTurn {
public:
    /// Waits until no other work has the turn, then runs `work`. The turn is given back however the work ends.
    engine::Routine take(engine::Routine work) {
        while (!m_holder.expired()) {
            co_await engine::nextFrame();
        }
        const auto held = std::make_shared<bool>();
        m_holder = held;
        co_await std::move(work);
    }

private:
    std::weak_ptr<bool> m_holder;
};

} // namespace kelvarra
