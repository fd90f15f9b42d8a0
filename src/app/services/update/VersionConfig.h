#pragma once

#include "engine/core/Engine.h"

#include <string>

namespace kelvarra {

struct VersionConfig {
    /// Both are replaced by the server's after a finished update.
    static inline std::string app_version = "1.4";
    static inline std::string res_version = "220726.1";
    static inline std::string VersionFileName = "VersionFile.txt";
};

struct DownloadConfig {
    /// The root of all downloaded files and of the local version file; no trailing separator.
    static const std::string& downLoadPath() { return engine::Engine::current().settings().persistentFolder; }
};

} // namespace kelvarra
