/*
 * Saves a battle's recording under a temporary name and renames it once complete, so a
 * half-written file never bears the final name.
 */
#include "standin/Recording.h"

#include <fstream>
#include <stdexcept>

namespace kelvarra::standin {

std::filesystem::path writeRecording(const BattleReport& report, const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / ("battle-" + std::to_string(report.gameId) + ".recording");
    const std::filesystem::path unfinished = path.string() + ".part";
    std::ofstream file(unfinished, std::ios::binary);
    file << report.recording.SerializeAsString();
    file.close();
    std::error_code error;
    // Checked after `close`, which flushes the buffer and can still fail.
    if (file) {
        std::filesystem::rename(unfinished, path, error);
    }
    if (!file || error) {
        throw std::runtime_error("could not write " + path.string());
    }
    return path;
}

} // namespace kelvarra::standin
