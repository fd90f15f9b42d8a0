#pragma once

#include "engine/assets/Manifest.h"
#include "packer/Files.h"

namespace kelvarra::packer {

/// Finds what each asset refers to. Throws for a reference to an asset that does not exist.
engine::Manifest makeManifest(const Files& assets);

} // namespace kelvarra::packer
