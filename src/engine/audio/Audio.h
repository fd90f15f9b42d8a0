#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/device/AudioDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kelvarra::engine {

class Engine;

/// Plays sound clips on the engine's audio device: the one the platform provides, or a silent one. The engine's
/// service: `engine.service<Audio>()`. Clips are decoded on the device when first played, and freed when their asset is
/// gone. A few frames after a scene is loaded singly, the clips that are not sounding and have not played since the
/// change are freed too, so that a battle's sounds do not stay decoded on the main screen; a clip freed so is decoded
/// again when it plays again.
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
    /// How many clips are decoded on the device.
    std::size_t loadedCount() const { return m_loaded.size(); }

private:
    struct Loaded {
        std::weak_ptr<const SoundClip> clip;
        const SoundClip* address = nullptr;
        ClipId id = 0;
        /// The last frame that played it or asked for its length.
        std::int64_t usedInFrame = 0;
        /// Those of its voices that may still sound.
        std::vector<VoiceId> voices;
    };

    Loaded* load(const std::shared_ptr<const SoundClip>& clip);
    /// At the start of a frame: once the scene loaded last has settled, the clips it has left silent are freed.
    void sweepAfterSceneChange();
    bool sounding(Loaded& loaded) const;

    Engine& m_engine;
    std::shared_ptr<AudioDevice> m_owned;
    AudioDevice* m_device = nullptr;
    std::vector<Loaded> m_loaded;
    /// The frame at which the clips that the last scene change left silent go; 0 when none is due.
    std::int64_t m_sweepAt = 0;
    int m_sceneListener = 0;
};

} // namespace kelvarra::engine
