#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/device/AudioDevice.h"
#include "engine/world/Component.h"

#include <memory>
#include <vector>

namespace kelvarra::engine {

/// Plays its clip, and one-shots of any clip beside it. Volume and mute take effect in the frame they change.
class SoundSource final : public Component {
public:
    std::shared_ptr<SoundClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnStart = false;

    /// Starts the clip from its beginning, in place of what it played.
    void play();
    void stop();
    /// The clip is sounding; one-shots aside.
    bool playing() const;
    /// Plays `sound` once beside everything else, at `volume` times the source's.
    void playOneShot(const std::shared_ptr<SoundClip>& sound, float volumeScale = 1);

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    float heard() const { return mute ? 0.0F : volume; }

    VoiceId m_voice = 0;
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    std::vector<OneShot> m_oneShots;
    float m_appliedVolume = -1;
};

/// Destroys its object `seconds` after it starts.
class SelfDestruct final : public Component {
public:
    float seconds = 1;

    void OnStart() override;
};

/// Declares the sound source, the self-destruct and the clip.
void declareAudioTypes();

} // namespace kelvarra::engine
