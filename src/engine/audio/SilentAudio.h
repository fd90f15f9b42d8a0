#pragma once

#include "engine/device/AudioDevice.h"

namespace kelvarra::engine {

/// The audio device where there is none: clips that look like sounds load, voices start and are over at once.
class SilentAudio final : public AudioDevice {
public:
    ClipId loadClip(std::span<const std::byte> bytes) override;
    void freeClip(ClipId /*clip*/) override {}
    float clipLength(ClipId /*clip*/) const override { return 0; }
    VoiceId play(ClipId clip, float volume, bool loop) override;
    void setVolume(VoiceId /*voice*/, float /*volume*/) override {}
    void stop(VoiceId /*voice*/) override {}
    bool playing(VoiceId /*voice*/) const override { return false; }

private:
    ClipId m_lastClip = 0;
    VoiceId m_lastVoice = 0;
};

} // namespace kelvarra::engine
