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
    setDecoder(ObjectTemplate::kSuffix, [](const PackageContent& content) {
        return std::make_shared<ObjectTemplate>(parseJson(content.bytes));
    });
    setDecoder(SceneAsset::kSuffix,
               [](const PackageContent& content) { return std::make_shared<SceneAsset>(parseJson(content.bytes)); });
}

void Assets::setDecoder(const std::string& suffix, Decoder decoder) {
    m_decoders[suffix] = std::move(decoder);
}

std::shared_ptr<Asset> Assets::decode(const PackageContent& content) const {
    const auto decoder = m_decoders.find(lowerCase(fileSuffix(content.path)));
    std::shared_ptr<Asset> asset = decoder != m_decoders.end() ? decoder->second(content) : nullptr;
    if (!asset) {
        throw std::invalid_argument("this kind of asset cannot be decoded");
    }
    asset->setName(std::string(fileStem(content.path)));
    return asset;
}

std::shared_ptr<Package> Assets::open(const std::string& file) {
    try {
        const auto bytes = files::read(file);
        return bytes ? add(PackageContent::decode(*bytes)) : nullptr;
    } catch (const std::exception& failure) {
        log::error(file + ": " + failure.what());
        return nullptr;
    }
}

std::shared_ptr<Package> Assets::add(PackageContent content) {
    std::shared_ptr<Package>& entry = m_packages[lowerCase(content.path)];
    entry = std::make_shared<Package>(std::move(content));
    return entry;
}

std::shared_ptr<Asset> Assets::find(std::string_view path) const {
    const auto found = m_packages.find(lowerCase(path));
    return found != m_packages.end() && found->second ? found->second->asset() : nullptr;
}

Value Assets::resolve(std::string_view path) {
    if (m_packages.emplace(lowerCase(path), nullptr).second) {
        log::error("the asset " + std::string(path) + " is missing");
    }
    return toValue(find(path));
}

Value Assets::link(const Value& value) {
    return replaceReferences(value, {[this](std::string_view path) { return resolve(path); }, nullptr});
}

} // namespace kelvarra::engine
