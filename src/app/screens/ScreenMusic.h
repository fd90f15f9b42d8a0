#pragma once

#include <string>

namespace kelvarra {

/// What the screen hosts ask of the audio manager, which provides it to the engine. Without one, a music request
/// fails.
class ScreenMusic {
public:
    virtual ~ScreenMusic() = default;
    /// A request for the music that already plays leaves it playing.
    virtual void PlayMusic(const std::string& name, bool loop) = 0;
};

} // namespace kelvarra
