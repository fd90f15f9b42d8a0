#pragma once

#include "engine/assets/Package.h"
#include "engine/reflect/Value.h"

#include <functional>
#include <map>

namespace kelvarra::engine {

/// The open packages, and the decoders that turn their bytes into assets.
class Assets {
public:
    /// Throws when the bytes are no such asset. Declare the asset's type with its base, so that fields can hold it.
    using Decoder = std::function<std::shared_ptr<Asset>(const PackageContent&)>;

    /// Whether an asset that no one holds may be let go of and decoded again when it is next asked for. Its package
    /// then keeps its bytes beside it, so this suits assets that are small as bytes and large once decoded.
    enum class Release { Never, WhenUnused };

    /// Knows texts (".json", ".txt", ".bytes"), ".object" and ".scene"; templates and scenes are let go of when unused.
    Assets();

    /// `suffix` is in lower case, with its point.
    void setDecoder(const std::string& suffix, Decoder decoder, Release release = Release::Never);
    /// Throws when there is no decoder for the path's suffix, or the decoder fails.
    std::shared_ptr<Asset> decode(const PackageContent& content) const;

    /// Reads a package file and keeps it open. Null when the file is missing, or damaged, which is logged.
    std::shared_ptr<Package> open(const std::string& file);
    /// Keeps `content` as an open package, in place of any with the same path.
    std::shared_ptr<Package> add(PackageContent content);

    /// The asset of the open package with that path, letter case aside; null when there is none or it is no `T`.
    std::shared_ptr<Asset> find(std::string_view path) const;
    template <class T>
    std::shared_ptr<T> find(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(find(path));
    }

    /// Whether the asset at `path` may be let go of when unused.
    bool releasable(std::string_view path) const;
    /// Lets go of the decoded assets that only their packages hold, of the kinds that allow it; how many went. What
    /// was let go of is decoded again when it is next asked for.
    std::size_t releaseUnused();

    /// The asset that a reference leads to. Nil when it is missing, which is logged once.
    Value resolve(std::string_view path);
    /// `value` with each reference to an asset replaced by that asset.
    Value link(const Value& value);

private:
    struct Kind {
        Decoder decoder;
        Release release = Release::Never;
    };
    std::map<std::string, Kind, std::less<>> m_decoders;
    /// By lower-case path. A null entry marks a missing package that has been reported.
    std::map<std::string, std::shared_ptr<Package>> m_packages;
};

} // namespace kelvarra::engine
