/*
 * Stores script modules as JSON inside the package format, so that the package's magic and
 * checksum guard them as well.
 */
#include "engine/assets/ScriptBundle.h"

#include "engine/assets/Package.h"
#include "engine/reflect/Convert.h"
#include "engine/reflect/Json.h"

namespace kelvarra::engine {

std::string ScriptBundle::encode() const {
    return PackageContent{"scripts", writeJson(toValue(modules))}.encode();
}

ScriptBundle ScriptBundle::decode(std::string_view file) {
    return {fromValue<decltype(modules)>(parseJson(PackageContent::decode(file).bytes))};
}

} // namespace kelvarra::engine
