/*
 * Plays clips through SDL_mixer and hands out numeric ids for clips and voices. loadClip decodes
 * into m_chunks, play starts a chunk on a free channel and notes the new voice in m_voices, and
 * the other voice calls find their channel through channelOf. If no device opens, loading and
 * playing go to m_silent instead.
 */
#include "platform/sdl/SdlAudio.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace kelvarra::platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;

int mixerVolume(float volume) {
    // Maps 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64, and values outside the range are
    // clamped.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

} // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log::info(std::string("no sound: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        engine::log::info(std::string("no sound: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
    Mix_AllocateChannels(kChannels);
    m_voices.assign(kChannels, 0);
}

SdlAudio::~SdlAudio() {
    if (!m_open) {
        return;
    }
    // Channels stop before their chunks are freed, and the chunks go before the device closes.
    Mix_HaltChannel(-1);
    for (const auto& [id, chunk] : m_chunks) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

engine::ClipId SdlAudio::loadClip(std::span<const std::byte> bytes) {
    if (!m_open) {
        return m_silent.loadClip(bytes);
    }
    SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The clip is decoded here, so `bytes` need not outlive the call. The 1 makes the mixer close
    // the stream, even on failure.
    Mix_Chunk* const chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (chunk == nullptr) {
        // Ids start at 1, so 0 can mean failure.
        return 0;
    }
    m_chunks.emplace(++m_lastClip, chunk);
    return m_lastClip;
}

void SdlAudio::freeClip(engine::ClipId clip) {
    const auto found = m_chunks.find(clip);
    if (found == m_chunks.end()) {
        return;
    }
    // Freeing halts the channels that play it.
    Mix_FreeChunk(found->second);
    m_chunks.erase(found);
}

float SdlAudio::clipLength(engine::ClipId clip) const {
    const auto found = m_chunks.find(clip);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (found == m_chunks.end() || Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        return 0;
    }
    // Chunks are converted to the device's format on loading, so its rate applies. At 44100 Hz,
    // two channels and 16 bits that is 176400 bytes a second, and 88200 bytes last 0.5 s.
    const int bytesPerSecond = frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? static_cast<float>(found->second->alen) / static_cast<float>(bytesPerSecond) : 0.0F;
}

engine::VoiceId SdlAudio::play(engine::ClipId clip, float volume, bool loop) {
    if (!m_open) {
        return m_silent.play(clip, volume, loop);
    }
    const auto found = m_chunks.find(clip);
    if (found == m_chunks.end()) {
        return 0;
    }
    // The first -1 asks for any free channel; when all are busy the sound is not played and the
    // voice is 0.
    const int channel = Mix_PlayChannel(-1, found->second, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        return 0;
    }
    Mix_Volume(channel, mixerVolume(volume));
    // Overwrites the voice that played here before, so its old id no longer matches and cannot
    // change the new sound.
    m_voices[channel] = ++m_lastVoice;
    return m_lastVoice;
}

int SdlAudio::channelOf(engine::VoiceId voice) const {
    // 0 marks an unused channel in m_voices, so searching for it would find one.
    if (voice == 0) {
        return -1;
    }
    const auto found = std::find(m_voices.begin(), m_voices.end(), voice);
    return found != m_voices.end() ? static_cast<int>(found - m_voices.begin()) : -1;
}

void SdlAudio::setVolume(engine::VoiceId voice, float volume) {
    if (const int channel = channelOf(voice); channel >= 0) {
        Mix_Volume(channel, mixerVolume(volume));
    }
}

void SdlAudio::stop(engine::VoiceId voice) {
    if (const int channel = channelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        m_voices[channel] = 0;
    }
}

bool SdlAudio::playing(engine::VoiceId voice) const {
    const int channel = channelOf(voice);
    // A voice that ended by itself keeps its entry until the channel is reused, so the mixer has
    // to be asked too.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

} // namespace kelvarra::platform
