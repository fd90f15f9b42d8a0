/*
 * Merges an object's saved lightmaps into the scene's shared list and tells the saved record at
 * which index its pictures start. Pictures are compared by path, so objects that bring the same
 * lightmaps share entries.
 */
#include "app/looks/LightmapAutoLoad.h"

#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/PictureAsset.h"
#include "engine/world/Object.h"

namespace kelvarra {
namespace {

// A missing picture gives an empty name instead of a null access.
std::string nameOf(const std::shared_ptr<engine::PictureAsset>& picture) {
    return picture ? picture->path() : std::string();
}

/// The first entry whose near picture is that of one of the saved pairs.
std::optional<std::size_t> alreadyListed(const std::vector<engine::LightmapPictures>& entries,
                                         const std::vector<engine::LightmapPictures>& saved) {
    for (std::size_t k = 0; k < entries.size(); ++k) {
        for (const auto& pair : saved) {
            if (nameOf(entries[k].near) == nameOf(pair.near)) {
                return k;
            }
        }
    }
    return std::nullopt;
}

} // namespace

void LightmapAutoLoad::OnEnable() {
    if (m_loaded) {
        return;
    }
    // Set before the work, so enabling the object again adds nothing.
    m_loaded = true;
    auto& saved = object().component<engine::SavedLightmaps>();
    auto& entries = engine::service<engine::SceneLightmaps>().entries;
    if (const auto start = alreadyListed(entries, saved.lightmaps)) {
        saved.apply(*start);
        return;
    }
    // Taken before the insertion, as it is the index of the first new entry: with 3 entries and 2
    // saved, the new ones land at 3 and 4, and apply gets 3.
    const std::size_t start = entries.size();
    entries.insert(entries.end(), saved.lightmaps.begin(), saved.lightmaps.end());
    saved.apply(start);
}

} // namespace kelvarra
