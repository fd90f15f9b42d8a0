#pragma once

#include "packer/Files.h"

namespace kelvarra::packer {

/// Rewrites every object template and scene among `assets` so that it stands alone, with no "extends" left.
void flattenTemplates(Files& assets);

} // namespace kelvarra::packer
