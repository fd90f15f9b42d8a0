/*
 * Moves sets of files between disk and memory, and holds small helpers for script names and error
 * messages. Mirroring reads the target folder first, then deletes what is no longer wanted and
 * writes only what changed.
 */
#include "packer/Files.h"

#include "engine/assets/Manifest.h"
#include "engine/core/Files.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace kelvarra::packer {

Files readFolder(const std::string& folder) {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        auto bytes = engine::files::read(entry.path());
        if (!bytes) {
            throw std::runtime_error("cannot read " + entry.path().string());
        }
        // Keys are relative to the folder and use forward slashes on every platform, so prefix
        // tests such as "scripts/" work everywhere.
        files[entry.path().lexically_relative(folder).generic_string()] = std::move(*bytes);
    }
    return files;
}

std::size_t mirrorToFolder(const Files& files, const std::string& folder) {
    const std::filesystem::path root(folder);
    std::filesystem::create_directories(root);
    const Files present = readFolder(folder);
    // A folder that has files but no manifest was not filled by the packer, so the call stops
    // before deleting anything. An empty or new folder is accepted.
    if (!present.empty() && !present.contains(engine::Manifest::kPackageName)) {
        throw std::runtime_error(folder + " holds something other than packages, which would be deleted");
    }
    for (const auto& [path, bytes] : present) {
        if (!files.contains(path)) {
            std::filesystem::remove(root / path);
        }
    }
    std::size_t written = 0;
    for (const auto& [path, bytes] : files) {
        // Unchanged files are not rewritten, which keeps their modification times.
        if (const auto old = present.find(path); old == present.end() || old->second != bytes) {
            engine::files::write(root / path, bytes);
            ++written;
        }
    }
    return written;
}

std::optional<std::string> moduleName(std::string_view folder, const std::string& path) {
    constexpr std::string_view kSuffix = ".lua";
    if (!path.starts_with(folder) || !path.ends_with(kSuffix)) {
        return std::nullopt;
    }
    // With folder "scripts/", the path "scripts/ui/Menu.lua" gives "ui.Menu". The folder needs its
    // trailing slash, or the name would begin with a dot.
    std::string name = path.substr(folder.size(), path.size() - folder.size() - kSuffix.size());
    std::ranges::replace(name, '/', '.');
    return name;
}

void blaming(const std::string& path, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        throw std::runtime_error(path + ": " + failure.what());
    }
}

} // namespace kelvarra::packer
