#pragma once

#include "standin/BattleReport.h"

#include <filesystem>

namespace kelvarra::standin {

/// Writes the battle's recording into `folder` as "battle-<game id>.recording", whole or not at all, and returns its
/// path. Throws std::runtime_error when it cannot be written.
std::filesystem::path writeRecording(const BattleReport& report, const std::filesystem::path& folder);

} // namespace kelvarra::standin
