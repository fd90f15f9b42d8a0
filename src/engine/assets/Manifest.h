#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kelvarra::engine {

/// Which packages each package refers to. All names are in lower case.
class Manifest {
public:
    /// The name of its own package file.
    static constexpr const char* kPackageName = "StreamingAssets";

    using Table = std::map<std::string, std::vector<std::string>>;

    explicit Manifest(Table directDependencies) : m_direct(std::move(directDependencies)) {}

    /// Throws when the bytes are no manifest package.
    static Manifest decode(std::string_view file);
    std::string encode() const;

    /// Everything that the package needs, directly or not, each after what it needs itself. Letter case is ignored.
    std::vector<std::string> allDependencies(std::string_view package) const;

private:
    Table m_direct;
};

} // namespace kelvarra::engine
