#pragma once

#include "engine/audio/SilentAudio.h"
#include "engine/device/AudioDevice.h"

#include <map>
#include <vector>

struct Mix_Chunk;

namespace kelvarra::platform {

/// Sound on SDL_mixer: WAV and Ogg clips mixed on a fixed number of channels. Where no sound device opens, it
/// behaves as the silent device does, and says so once in the log.
class SdlAudio final : public engine::AudioDevice {
public:
    static constexpr int kChannels = 32;

    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// A sound device opened.
    bool audible() const { return m_open; }

    engine::ClipId loadClip(std::span<const std::byte> bytes) override;
    void freeClip(engine::ClipId clip) override;
    float clipLength(engine::ClipId clip) const override;
    engine::VoiceId play(engine::ClipId clip, float volume, bool loop) override;
    void setVolume(engine::VoiceId voice, float volume) override;
    void stop(engine::VoiceId voice) override;
    bool playing(engine::VoiceId voice) const override;

private:
    /// The channel that plays `voice`, or -1.
    int channelOf(engine::VoiceId voice) const;

    bool m_open = false;
    engine::SilentAudio m_silent;
    std::map<engine::ClipId, Mix_Chunk*> m_chunks;
    /// The voice each channel plays, 0 for none.
    std::vector<engine::VoiceId> m_voices;
    engine::ClipId m_lastClip = 0;
    engine::VoiceId m_lastVoice = 0;
};

} // namespace kelvarra::platform
