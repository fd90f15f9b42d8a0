#pragma once

#include <string>

namespace kelvarra {

/// What the command line asked of the default scripts. Empty texts ask for nothing.
struct LaunchOptions {
    /// A battle to go to straight away: "tutorial", "standard", "speed", "defence", "pick", "face", "team" or "online".
    static inline std::string play;
    /// A recording to play: the path of a serialized `GameInitPacket`.
    static inline std::string replay;
    /// A scene to open once start-up is over.
    static inline std::string scene;
    /// Whether an update server was named; without one the scripts start at once, with no update check.
    static inline bool updateServerGiven = false;
};

} // namespace kelvarra
