#pragma once

#include "engine/world/Component.h"

namespace kelvarra {

/// Exists only so that routines have a host.
class RoutineManagerComponent final : public engine::Component {};

/// Runs routines for code that has no component of its own. They go on across scene loads.
class RoutineManager {
public:
    /// The first step runs within this call.
    static engine::RoutineHandle DoRoutine(engine::Routine routine);

    /// Creates the persistent host; `DoRoutine` does so on first use.
    static void Init();

private:
    static inline engine::Handle<RoutineManagerComponent> s_host;
};

} // namespace kelvarra
