#pragma once

#include "packer/Files.h"

namespace kelvarra::packer {

/// The assets that the sources stand for, under the paths that the game asks for. Whatever ends up outside "Res/" and
/// "scenes/" is left out. Throws when two sources give the same package.
Files convertSources(const Files& sources);

} // namespace kelvarra::packer
