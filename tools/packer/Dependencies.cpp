/*
 * Builds the table of which package needs which others, by scanning the text of each asset for
 * paths. JSON assets are parsed and walked, drawings are searched as plain text, and other kinds
 * count as having no references. Names are lower-cased on both sides, to match the names that
 * packages are stored under.
 */
#include "packer/Dependencies.h"

#include "engine/assets/References.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Json.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace kelvarra::packer {
namespace {

using Paths = std::set<std::string>;

constexpr std::string_view kJsonAssetSuffixes[] = {".object", ".scene", ".skeleton", ".asset", ".mat"};

Paths referencesInJson(const std::string& text) {
    Paths paths;
    // The walk is meant for replacing references, but here it serves only to collect them: each
    // path is noted, an empty value is handed back, and the result is dropped.
    const auto note = [&](std::string_view path) {
        paths.emplace(path);
        return engine::Value();
    };
    engine::replaceReferences(engine::parseJson(text), {note, nullptr});
    return paths;
}

/// A posed skeleton is drawn with the atlas beside it, which the drawing does not name.
Paths referencesInDrawing(const std::string& text) {
    constexpr std::string_view kAttribute = "href=\"";
    constexpr std::string_view kSkeleton = ".skeleton";
    const std::string mark = std::string(kAttribute) + std::string(engine::kResourceRoot);
    Paths paths;
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
        const std::size_t start = at + kAttribute.size();
        // The path ends at the closing quote or at a "#", whichever comes first. So
        // href="Res/Rigs/a.skeleton#run" yields "Res/Rigs/a.skeleton", and below also
        // "Res/Rigs/a_Atlas.asset".
        const std::string path = text.substr(start, text.find_first_of("#\"", start) - start);
        paths.insert(path);
        if (path.ends_with(kSkeleton)) {
            paths.insert(path.substr(0, path.size() - kSkeleton.size()) + "_Atlas.asset");
        }
    }
    return paths;
}

Paths referencesIn(const std::string& path, const std::string& bytes) {
    if (std::ranges::count(kJsonAssetSuffixes, engine::fileSuffix(path)) != 0) {
        return referencesInJson(bytes);
    }
    // Converted drawings carry a .png name but still hold SVG text, so they can be searched for
    // links.
    return path.ends_with(".png") ? referencesInDrawing(bytes) : Paths();
}

} // namespace

engine::Manifest makeManifest(const Files& assets) {
    // Collected in full before any reference is checked, since an asset may refer to one that
    // sorts after it.
    Paths packages;
    for (const auto& asset : assets) {
        packages.insert(engine::lowerCase(asset.first));
    }
    engine::Manifest::Table table;
    for (const auto& asset : assets) {
        blaming(asset.first, [&] {
            for (const std::string& reference : referencesIn(asset.first, asset.second)) {
                if (!packages.contains(engine::lowerCase(reference))) {
                    throw std::runtime_error("there is no asset \"" + reference + "\"");
                }
                table[engine::lowerCase(asset.first)].push_back(engine::lowerCase(reference));
            }
        });
    }
    return engine::Manifest(std::move(table));
}

} // namespace kelvarra::packer
