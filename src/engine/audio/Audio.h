#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/device/AudioDevice.h"

#include <memory>
#include <vector>

namespace kelvarra::engine {

class Engine;

/// Plays sound clips on the engine's audio device: the one the platform provides, or a silent one. The engine's
/// service: `engine.service<Audio>()`. Clips are decoded on the device once, and freed when their asset is gone.
class Audio {
public:
    explicit Audio(Engine& engine);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// 0 when the clip is no sound or no voice is free.
    VoiceId play(const std::shared_ptr<const SoundClip>& clip, float volume, bool loop);
    void setVolume(VoiceId voice, float volume);
    void stop(VoiceId voice);
    bool playing(VoiceId voice) const;
    /// Seconds; 0 when unknown.
    float length(const std::shared_ptr<const SoundClip>& clip);

    AudioDevice& device() const { return *m_device; }

private:
    ClipId load(const std::shared_ptr<const SoundClip>& clip);

    struct Loaded {
        std::weak_ptr<const SoundClip> clip;
        const SoundClip* address = nullptr;
        ClipId id = 0;
    };

    std::shared_ptr<AudioDevice> m_owned;
    AudioDevice* m_device = nullptr;
    std::vector<Loaded> m_loaded;
};

} // namespace kelvarra::engine
