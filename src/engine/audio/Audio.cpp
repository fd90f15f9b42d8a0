#include "engine/audio/Audio.h"

#include "engine/assets/Assets.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Engine.h"

#include <stdexcept>

namespace kelvarra::engine {

bool SoundClip::looksLikeSound(std::string_view bytes) {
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
    return SoundClip::looksLikeSound(text) ? ++m_lastClip : 0;
}

VoiceId SilentAudio::play(ClipId clip, float /*volume*/, bool /*loop*/) {
    return clip != 0 ? ++m_lastVoice : 0;
}

Audio::Audio(Engine& engine) {
    m_device = engine.findService<AudioDevice>();
    if (m_device == nullptr) {
        m_owned = std::make_shared<SilentAudio>();
        m_device = m_owned.get();
    }
}

Audio::~Audio() {
    for (const Loaded& loaded : m_loaded) {
        m_device->freeClip(loaded.id);
    }
}

ClipId Audio::load(const std::shared_ptr<const SoundClip>& clip) {
    if (!clip) {
        return 0;
    }
    for (const Loaded& loaded : m_loaded) {
        if (loaded.address == clip.get() && !loaded.clip.expired()) {
            return loaded.id;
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
    if (id != 0) {
        m_loaded.push_back({clip, clip.get(), id});
    }
    return id;
}

VoiceId Audio::play(const std::shared_ptr<const SoundClip>& clip, float volume, bool loop) {
    const ClipId id = load(clip);
    return id != 0 ? m_device->play(id, volume, loop) : 0;
}

void Audio::setVolume(VoiceId voice, float volume) {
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
    const ClipId id = load(clip);
    return id != 0 ? m_device->clipLength(id) : 0;
}

} // namespace kelvarra::engine
