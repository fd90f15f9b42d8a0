/*
 * Keeps clips decoded on an audio device and plays voices of them. Playing a clip and asking for
 * its length both go through one loading step, which reuses or decodes the clip and notes the
 * frame of use. A single scene load schedules a sweep in the input phase, which uses that note and
 * the clip's voices to decide what to free. The silent device gives out ids without making a
 * sound.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Assets.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Engine.h"
#include "engine/world/World.h"

#include <algorithm>
#include <stdexcept>

namespace kelvarra::engine {

bool SoundClip::looksLikeSound(std::string_view bytes) {
    // Bytes 4 to 7 of a RIFF file hold a size, so they are not compared. The length is tested
    // first because substr throws when it starts past the end.
    const bool wave = bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
    return wave || bytes.starts_with("OggS");
}

void registerSoundDecoders(Assets& assets) {
    for (const char* suffix : {".wav", ".ogg"}) {
        assets.setDecoder(suffix, [](const PackageContent& content) {
            if (!SoundClip::looksLikeSound(content.bytes)) {
                throw std::invalid_argument("this is no WAV or Ogg sound");
            }
            return std::make_shared<SoundClip>(content.bytes);
        });
    }
}

ClipId SilentAudio::loadClip(std::span<const std::byte> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The counter is raised before it is returned, so the first id is 1 and 0 stays free to mean
    // failure.
    return SoundClip::looksLikeSound(text) ? ++m_lastClip : 0;
}

VoiceId SilentAudio::play(ClipId clip, float /*volume*/, bool /*loop*/) {
    return clip != 0 ? ++m_lastVoice : 0;
}

Audio::Audio(Engine& engine) : m_engine(engine) {
    // The device is looked up only here, so a platform has to provide its own before this service
    // is first used.
    m_device = engine.findService<AudioDevice>();
    if (m_device == nullptr) {
        m_owned = std::make_shared<SilentAudio>();
        m_device = m_owned.get();
    }
    // Scenes change at the end of a frame: the next frame is the new scene's first.
    m_sceneListener = engine.world().sceneLoaded.add([this](const std::string&, SceneMode mode) {
        if (mode == SceneMode::Single) {
            // If the settling took 3 frames, a scene loaded at the end of frame 10 would be swept
            // at frame 14.
            m_sweepAt = m_engine.time().frame() + 1 + World::kSceneSettleFrames;
        }
    });
    engine.on(Phase::Input, [this] { sweepAfterSceneChange(); });
}

Audio::~Audio() {
    // The listener holds a pointer to this object, so it must not outlive it.
    m_engine.world().sceneLoaded.remove(m_sceneListener);
    for (const Loaded& loaded : m_loaded) {
        m_device->freeClip(loaded.id);
    }
}

// The result points into m_loaded, so it is good only until the next load or sweep changes that
// vector. It is null for a null clip or when the device refuses the bytes.
Audio::Loaded* Audio::load(const std::shared_ptr<const SoundClip>& clip) {
    if (!clip) {
        return nullptr;
    }
    const std::int64_t now = m_engine.time().frame();
    for (Loaded& loaded : m_loaded) {
        if (loaded.address == clip.get() && !loaded.clip.expired()) {
            loaded.usedInFrame = now;
            return &loaded;
        }
    }
    // Clips whose assets are gone are freed; a new asset may have the address of a dead one.
    std::erase_if(m_loaded, [this](const Loaded& loaded) {
        if (loaded.clip.expired()) {
            m_device->freeClip(loaded.id);
            return true;
        }
        return false;
    });
    const std::string& bytes = clip->bytes();
    const ClipId id = m_device->loadClip({reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()});
    if (id == 0) {
        return nullptr;
    }
    m_loaded.push_back({clip, clip.get(), id, now, {}});
    return &m_loaded.back();
}

bool Audio::sounding(Loaded& loaded) const {
    // Ended voices are forgotten along the way, so the call also shortens the list.
    std::erase_if(loaded.voices, [this](VoiceId voice) { return !m_device->playing(voice); });
    return !loaded.voices.empty();
}

void Audio::sweepAfterSceneChange() {
    if (m_sweepAt == 0 || m_engine.time().frame() < m_sweepAt) {
        return;
    }
    // Gives back the new scene's first frame: with the sweep at 14 and 3 frames of settling, that
    // is 11.
    const std::int64_t changed = m_sweepAt - World::kSceneSettleFrames;
    // Cleared so that one scene change causes one sweep. Another single load before the sweep is
    // due moves it later.
    m_sweepAt = 0;
    std::erase_if(m_loaded, [&](Loaded& loaded) {
        // Use in the new scene keeps a clip even when its voice has already ended; a clip from
        // before the change stays only while it sounds.
        if (loaded.usedInFrame >= changed || sounding(loaded)) {
            return false;
        }
        m_device->freeClip(loaded.id);
        return true;
    });
}

VoiceId Audio::play(const std::shared_ptr<const SoundClip>& clip, float volume, bool loop) {
    Loaded* const loaded = load(clip);
    if (loaded == nullptr) {
        return 0;
    }
    const VoiceId voice = m_device->play(loaded->id, volume, loop);
    if (voice != 0) {
        // Voices that have ended are dropped as new ones start, so that a clip played often keeps a short list.
        sounding(*loaded);
        loaded->voices.push_back(voice);
    }
    return voice;
}

void Audio::setVolume(VoiceId voice, float volume) {
    // 0 is what a failed play returns, so callers may pass its result on without checking it.
    if (voice != 0) {
        m_device->setVolume(voice, volume);
    }
}

void Audio::stop(VoiceId voice) {
    if (voice != 0) {
        m_device->stop(voice);
    }
}

bool Audio::playing(VoiceId voice) const {
    return voice != 0 && m_device->playing(voice);
}

float Audio::length(const std::shared_ptr<const SoundClip>& clip) {
    // Asking for the length decodes the clip if needed and counts as a use, which can spare it
    // from the next sweep.
    const Loaded* const loaded = load(clip);
    return loaded != nullptr ? m_device->clipLength(loaded->id) : 0;
}

} // namespace kelvarra::engine
