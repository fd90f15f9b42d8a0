#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <string_view>

namespace kelvarra::engine {

/// The content of a package file, which holds one asset.
///
/// On disk: "KPK1", an 8-byte FNV-1a checksum of all that follows (lowest byte first), the path, a NUL, the bytes.
struct PackageContent {
    /// The asset's path as its author spelt it. In lower case, it is the package's name.
    std::string path;
    std::string bytes;

    std::string encode() const;
    /// Throws std::invalid_argument when `file` is no package or is damaged.
    static PackageContent decode(std::string_view file);
};

/// An open package. Its asset is decoded on first use, when the packages it refers to must be open too. The bytes go
/// once decoded, but for the kinds of asset that may be let go of when unused and decoded again.
class Package {
public:
    explicit Package(PackageContent content) : m_content(std::move(content)) {}

    const std::string& path() const { return m_content.path; }

    /// Null when the asset cannot be decoded, which is logged once.
    std::shared_ptr<Asset> asset();
    /// The asset if it has that name, letter case aside; else null.
    std::shared_ptr<Asset> asset(std::string_view name);
    /// Lets go of the decoded asset when no one else holds it and it can be decoded again; whether it went.
    bool releaseIfUnused();

private:
    PackageContent m_content;
    std::shared_ptr<Asset> m_asset;
    bool m_decoded = false;
    /// The bytes stay for decoding again.
    bool m_keepsBytes = false;
};

} // namespace kelvarra::engine
