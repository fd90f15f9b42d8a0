#pragma once

namespace kelvarra {

/// Lets templates and scripts name the components of bullets, effects, the camera and the floating feedback.
void declareEffectTypes();

} // namespace kelvarra
