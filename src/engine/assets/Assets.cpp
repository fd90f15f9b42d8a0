/*
 * Keeps one table of decoders by suffix and one of open packages by path, both keyed in lower
 * case. A file passes from open through add into the package table, and find, resolve and link
 * read assets from there. A null entry in that table stands for a path already reported as
 * missing, so code that walks it must test each pointer.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/References.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Convert.h"
#include "engine/reflect/Json.h"

#include <stdexcept>

namespace kelvarra::engine {

Assets::Assets() {
    for (const char* suffix : {".json", ".txt", ".bytes"}) {
        setDecoder(suffix, [](const PackageContent& content) { return std::make_shared<TextAsset>(content.bytes); });
    }
    // A template's fields take several times the room of its text, and a battle decodes many that the main screen
    // never shows.
    setDecoder(
        ObjectTemplate::kSuffix,
        [](const PackageContent& content) { return std::make_shared<ObjectTemplate>(parseJson(content.bytes)); },
        Release::WhenUnused);
    setDecoder(
        SceneAsset::kSuffix,
        [](const PackageContent& content) { return std::make_shared<SceneAsset>(parseJson(content.bytes)); },
        Release::WhenUnused);
}

void Assets::setDecoder(const std::string& suffix, Decoder decoder, Release release) {
    m_decoders[suffix] = {std::move(decoder), release};
}

bool Assets::releasable(std::string_view path) const {
    const auto kind = m_decoders.find(lowerCase(fileSuffix(path)));
    // A suffix without a decoder counts as not releasable.
    return kind != m_decoders.end() && kind->second.release == Release::WhenUnused;
}

std::size_t Assets::releaseUnused() {
    std::size_t released = 0;
    for (const auto& [path, package] : m_packages) {
        released += package && package->releaseIfUnused() ? 1 : 0;
    }
    return released;
}

std::shared_ptr<Asset> Assets::decode(const PackageContent& content) const {
    const auto kind = m_decoders.find(lowerCase(fileSuffix(content.path)));
    std::shared_ptr<Asset> asset = kind != m_decoders.end() ? kind->second.decoder(content) : nullptr;
    // Covers both an unknown suffix and a decoder that returned null.
    if (!asset) {
        throw std::invalid_argument("this kind of asset cannot be decoded");
    }
    asset->setName(std::string(fileStem(content.path)));
    return asset;
}

std::shared_ptr<Package> Assets::open(const std::string& file) {
    try {
        const auto bytes = files::read(file);
        // A missing file gives null without a log line; only an exception is logged below.
        return bytes ? add(PackageContent::decode(*bytes)) : nullptr;
    } catch (const std::exception& failure) {
        log::error(file + ": " + failure.what());
        return nullptr;
    }
}

std::shared_ptr<Package> Assets::add(PackageContent content) {
    // Also replaces a null marker, so a package reported missing earlier can be found once it is
    // added.
    std::shared_ptr<Package>& entry = m_packages[lowerCase(content.path)];
    entry = std::make_shared<Package>(std::move(content));
    return entry;
}

std::shared_ptr<Asset> Assets::find(std::string_view path) const {
    const auto found = m_packages.find(lowerCase(path));
    return found != m_packages.end() && found->second ? found->second->asset() : nullptr;
}

Value Assets::resolve(std::string_view path) {
    // emplace inserts only when the path has no entry yet. An open package therefore stays
    // untouched and logs nothing, and a second request for a missing one finds the marker and
    // stays quiet.
    if (m_packages.emplace(lowerCase(path), nullptr).second) {
        log::error("the asset " + std::string(path) + " is missing");
    }
    return toValue(find(path));
}

Value Assets::link(const Value& value) {
    return replaceReferences(value, {[this](std::string_view path) { return resolve(path); }, nullptr});
}

} // namespace kelvarra::engine
