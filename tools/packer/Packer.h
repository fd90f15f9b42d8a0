#pragma once

#include "packer/Files.h"

namespace kelvarra::packer {

/// Turns the files of a content folder into packages, their manifest and the script assembly. Templates and scenes are
/// tried out in the current engine, which must know the components. Throws, naming the file, at the first fault.
Files pack(const Files& sources);

} // namespace kelvarra::packer
