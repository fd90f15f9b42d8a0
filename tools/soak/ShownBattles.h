#pragma once

#include "balance/DefaultBattle.h"
#include "engine/device/FontDevice.h"
#include "engine/device/GraphicsDevice.h"

#include <functional>
#include <memory>
#include <string>

namespace kelvarra {

/// What shown battles draw with, and where the application and its data folder are.
struct ShowingSetup {
    std::shared_ptr<engine::GraphicsDevice> graphics;
    /// Null leaves the texts unset.
    std::shared_ptr<engine::FontDevice> fonts;
    /// The installed application, beside whose packages the figures and templates lie.
    std::string applicationPath;
    std::string dataFolder;
};

/// One battle of a row of shown battles, as it ended.
struct ShownBattle {
    std::string mode;
    std::uint32_t seed = 0;
    int frames = 0;
    /// Whether it ended within the frame limit.
    bool ended = false;
    /// The resident size of the process after the battle was taken down, in kilobytes.
    long residentKilobytes = 0;
};

/// Plays `count` default battles between computer players one after another in this process, each with every view,
/// a battle camera and the renderer, as the battle screen shows a replay: the modes in turn, a new seed, camera spot
/// and frame rate for each. A battle still on after `frameLimit` logic frames is taken down there. Calls `after` once
/// each battle is taken down.
void playShownBattles(const DefaultContent& content, const ShowingSetup& setup, int count, int frameLimit,
                      const std::function<void(const ShownBattle&)>& after);

/// Long enough for any default battle to end: a team battle takes at most fifteen minutes.
inline constexpr int kLongestBattle = 15 * 60 * 15;

/// The resident size of this process in kilobytes, or 0 where the system does not say.
long residentKilobytes();

} // namespace kelvarra
