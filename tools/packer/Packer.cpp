/*
 * Runs the whole packing: sources are converted, templates flattened, and each asset is then
 * checked, encoded and stored under its lower-case path beside the manifest and the script bundle.
 * Templates and scenes are checked by actually building their objects, so a broken one fails here
 * with its path in the message.
 */
#include "packer/Packer.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/ScriptBundle.h"
#include "engine/core/Engine.h"
#include "engine/core/Strings.h"
#include "engine/world/World.h"
#include "packer/Converters.h"
#include "packer/Dependencies.h"
#include "packer/Extends.h"

#include <algorithm>

namespace kelvarra::packer {
namespace {

// Reads the sources rather than the converted assets, since conversion leaves out paths under
// "scripts/".
engine::ScriptBundle bundleScripts(const Files& sources) {
    engine::ScriptBundle bundle;
    for (const auto& [path, text] : sources) {
        if (const auto name = moduleName("scripts/", path)) {
            bundle.modules[*name] = text;
        }
    }
    return bundle;
}

/// Builds the objects and destroys them before any callback is due. Assets stay out: decoding them needs a device.
void tryOut(std::span<const engine::Blueprint> blueprints) {
    engine::world().assemble([&] {
        // Every asset reference resolves to an empty value, so building needs none of the assets
        // referred to.
        const auto noAsset = [](std::string_view) { return engine::Value(); };
        std::ranges::for_each(engine::buildObjects(blueprints, nullptr, noAsset), &engine::Object::destroyNow);
    });
    engine::world().settle();
}

void check(const engine::PackageContent& content) {
    if (content.path.ends_with(engine::ObjectTemplate::kSuffix)) {
        const auto asset = engine::assets().decode(content);
        // The blueprint is borrowed from the decoded asset, which the local variable keeps alive
        // during the trial.
        tryOut({&dynamic_cast<const engine::ObjectTemplate&>(*asset).blueprint(), 1});
    } else if (content.path.ends_with(engine::SceneAsset::kSuffix)) {
        const auto asset = engine::assets().decode(content);
        tryOut(dynamic_cast<const engine::SceneAsset&>(*asset).blueprints());
    }
}

} // namespace

Files pack(const Files& sources) {
    Files assets = convertSources(sources);
    flattenTemplates(assets);

    // The manifest is made after flattening, so an asset also lists references it inherits from
    // its base.
    Files packed{{engine::Manifest::kPackageName, makeManifest(assets).encode()},
                 {engine::ScriptBundle::kPath, bundleScripts(sources).encode()}};
    for (const auto& [path, bytes] : assets) {
        const engine::PackageContent content{path, bytes};
        blaming(path, [&] { check(content); });
        packed[engine::lowerCase(path)] = content.encode();
    }
    return packed;
}

} // namespace kelvarra::packer
