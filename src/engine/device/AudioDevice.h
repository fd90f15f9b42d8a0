#pragma once

#include <cstdint>
#include <span>

namespace kelvarra::engine {

using ClipId = std::uint32_t;  ///< 0: none
using VoiceId = std::uint32_t; ///< 0: none

/// Plays decoded sounds. Without a sound device every call succeeds and nothing is heard.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Decodes WAV or OGG bytes; 0 when they are no sound.
    virtual ClipId loadClip(std::span<const std::byte> bytes) = 0;
    virtual void freeClip(ClipId clip) = 0;
    /// Seconds, 0 when unknown.
    virtual float clipLength(ClipId clip) const = 0;

    /// Starts the clip at `volume` (0 to 1); 0 when no voice is free.
    virtual VoiceId play(ClipId clip, float volume, bool loop) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void stop(VoiceId voice) = 0;
    /// False once the voice has finished or was stopped.
    virtual bool playing(VoiceId voice) const = 0;
};

} // namespace kelvarra::engine
