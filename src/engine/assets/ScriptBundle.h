#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kelvarra::engine {

/// A script assembly: the source texts of its modules, by module name ("screens.Login").
struct ScriptBundle {
    /// Where the application looks for it.
    static constexpr const char* kPath = "hotfix/HotFix_Common.dll";

    std::map<std::string, std::string> modules;

    std::string encode() const;
    /// Throws when `file` is no script assembly or is damaged.
    static ScriptBundle decode(std::string_view file);
};

} // namespace kelvarra::engine
