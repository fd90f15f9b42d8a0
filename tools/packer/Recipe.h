#pragma once

#include "packer/Files.h"

namespace kelvarra::packer {

/// A Lua script directly in "recipes/". Those in its sub-folders are modules for the recipes to `require`.
bool isRecipe(const std::string& path);

/// Runs a recipe, which returns a table from paths to files: a string is a file's bytes, and a table is written as
/// JSON.
Files runRecipe(const std::string& path, const std::string& script, const Files& sources);

} // namespace kelvarra::packer
