#pragma once

#include "engine/tween/Tween.h"

namespace kelvarra {

namespace engine {
class Object;
}

/// Pops a floating number or label out of where it stands: it grows from half its size to full over `riseTime` and is
/// pushed up and a little aside by its rigid body, under which it falls. The push draws from the engine's random
/// generator, never the simulation's. Returns the growth, whose end marks the end of the rise.
engine::TweenHandle popMotion(engine::Object& label, float riseTime);

} // namespace kelvarra
