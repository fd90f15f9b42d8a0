#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace kelvarra::packer {

/// Bytes by relative path. The order of the paths makes the packer's output the same everywhere.
using Files = std::map<std::string, std::string>;

/// Every file below `folder`.
Files readFolder(const std::string& folder);

/// Makes `folder` hold exactly `files`, touching only those that differ. Returns how many it wrote.
std::size_t mirrorToFolder(const Files& files, const std::string& folder);

/// The name by which Lua requires the file at `path`, if that is a script below `folder`.
std::optional<std::string> moduleName(std::string_view folder, const std::string& path);

/// Runs `work`, and puts `path` in front of the message of its failure.
void blaming(const std::string& path, const std::function<void()>& work);

} // namespace kelvarra::packer
