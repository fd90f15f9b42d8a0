#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace kelvarra::engine {

class Assets;

/// The bytes of a ".wav" or ".ogg" file. The audio service decodes them on the device when the clip first plays.
class SoundClip final : public Asset {
public:
    explicit SoundClip(std::string bytes) : m_bytes(std::move(bytes)) {}

    const std::string& bytes() const { return m_bytes; }

    /// Whether the bytes begin as a WAV or an Ogg stream does.
    static bool looksLikeSound(std::string_view bytes);

private:
    std::string m_bytes;
};

/// Lets `assets` decode ".wav" and ".ogg" files; bytes that are no sound are refused.
void registerSoundDecoders(Assets& assets);

} // namespace kelvarra::engine
