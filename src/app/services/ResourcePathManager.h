#pragma once

#include <string>

namespace kelvarra {

/// Paths in the persistent data folder.
class ResourcePathManager {
public:
    static ResourcePathManager& Instance();

    /// The folder, followed by "/".
    std::string GetPersistentDataPath() const;
    /// Despite its name, this too lies in the persistent data folder.
    std::string GetStreamingAssetsPath(const std::string& filePath) const { return GetPersistentDataPath() + filePath; }
};

} // namespace kelvarra
