/*
 * Holds a component that plays sounds through the audio service, one that destroys its object
 * after a delay, and their declarations for reflection. The sound source keeps its main voice
 * apart from its one-shots, and remembers the volume it last applied so that a frame without a
 * change leaves the device alone.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/world/DeclareComponent.h"
#include "engine/world/Object.h"

namespace kelvarra::engine {
namespace {

Audio& audio() {
    return Engine::current().service<Audio>();
}

} // namespace

void SoundSource::play() {
    Audio& sounds = audio();
    // The old voice has to stop before its id is overwritten; a looping one would otherwise sound
    // on with nothing left to stop it.
    sounds.stop(m_voice);
    m_voice = sounds.play(clip, heard(), loop);
    m_appliedVolume = heard();
}

void SoundSource::stop() {
    audio().stop(m_voice);
    m_voice = 0;
}

bool SoundSource::playing() const {
    return audio().playing(m_voice);
}

void SoundSource::playOneShot(const std::shared_ptr<SoundClip>& sound, float volumeScale) {
    Audio& sounds = audio();
    // One-shots that have ended are dropped as new ones come, so the list does not grow with every
    // shot.
    std::erase_if(m_oneShots, [&sounds](const OneShot& shot) { return !sounds.playing(shot.voice); });
    if (const VoiceId voice = sounds.play(sound, heard() * volumeScale, false)) {
        m_oneShots.push_back({voice, volumeScale});
    }
}

void SoundSource::OnStart() {
    if (playOnStart) {
        play();
    }
}

void SoundSource::OnFrame() {
    // Exact comparison works because both sides come from the same function, with no arithmetic
    // between them.
    if (heard() == m_appliedVolume) {
        return;
    }
    m_appliedVolume = heard();
    Audio& sounds = audio();
    sounds.setVolume(m_voice, m_appliedVolume);
    for (const OneShot& shot : m_oneShots) {
        // Each shot keeps its own scale: when the source goes to 0.8, a shot scaled by 0.5 goes to
        // 0.4, and muting brings both to 0.
        sounds.setVolume(shot.voice, m_appliedVolume * shot.scale);
    }
}

void SoundSource::OnDisable() {
    Audio& sounds = audio();
    sounds.stop(m_voice);
    for (const OneShot& shot : m_oneShots) {
        sounds.stop(shot.voice);
    }
    // With the id at 0, later calls to stop the voice or set its volume do nothing, and playing()
    // is false.
    m_voice = 0;
    m_oneShots.clear();
}

void SelfDestruct::OnStart() {
    object().destroy(seconds);
}

void declareAudioTypes() {
    declare<SoundClip, Asset>("SoundClip");
    // The one-shot is declared through a lambda because a pointer to a member function carries no
    // default argument; the scale is then 1.
    declareComponent<SoundSource>("SoundSource")
        .field("clip", &SoundSource::clip)
        .field("volume", &SoundSource::volume)
        .field("loop", &SoundSource::loop)
        .field("mute", &SoundSource::mute)
        .field("playOnStart", &SoundSource::playOnStart)
        .property("playing", &SoundSource::playing)
        .method("play", &SoundSource::play)
        .method("stop", &SoundSource::stop)
        .method("playOneShot",
                [](SoundSource& source, const std::shared_ptr<SoundClip>& sound) { source.playOneShot(sound); });
    declareComponent<SelfDestruct>("SelfDestruct").field("seconds", &SelfDestruct::seconds);
}

} // namespace kelvarra::engine
