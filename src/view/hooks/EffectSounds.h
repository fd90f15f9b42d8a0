#pragma once

#include <string>

namespace kelvarra {

/// Plays the battle's one-shot sounds. The application's audio provides it as an engine service; without one the
/// views are silent.
class EffectSounds {
public:
    virtual ~EffectSounds() = default;

    /// `name` is a path below the sound folder, such as "music/effects/thud".
    virtual void PlaySound(const std::string& name) = 0;
};

} // namespace kelvarra
