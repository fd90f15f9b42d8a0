/*
 * Walks a fixed list of templates one entry a frame, makes an object of each and either parks it
 * or destroys it. LoadNext starts the routine loadInTurn, which passes each new object to keep and
 * the progress to report; keep hands magic effects on to CacheMagic, and GetCachedMagic later
 * takes them out. The list position, the map of parked objects and their holder are static, so a
 * later call goes on where an earlier one stopped.
 */
#include "view/effects/LoadPreloadRes.h"

#include "app/services/GameConfig.h"
#include "app/services/GameUtility.h"
#include "app/services/RoutineManager.h"
#include "app/services/SimpleLoader.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "view/Layers.h"

namespace kelvarra {
// Paths are case-sensitive as they stand: "hosrse_attack" and "shamman_attack" are the templates' names.
const std::vector<std::string> LoadPreloadRes::PreloadList{
    "Prefabs/Bullets/arcane_attack",
    "Prefabs/Bullets/banter_attack",
    "Prefabs/Bullets/bantizan_attack",
    "Prefabs/Bullets/boar_shooter_attack",
    "Prefabs/Bullets/centaur_attack",
    "Prefabs/Bullets/desperate_attack",
    "Prefabs/Bullets/desperate_skill",
    "Prefabs/Bullets/druid_attack",
    "Prefabs/Bullets/dwarf_attack",
    "Prefabs/Bullets/dwarf_boom",
    "Prefabs/Bullets/fire_tower_attack",
    "Prefabs/Bullets/gaiatree_attack",
    "Prefabs/Bullets/hosrse_attack",
    "Prefabs/Bullets/humanking_attack",
    "Prefabs/Bullets/icemage_attack",
    "Prefabs/Bullets/magic_attack",
    "Prefabs/Bullets/magic_tower_attack",
    "Prefabs/Bullets/medicine_attack",
    "Prefabs/Bullets/nothic_attack",
    "Prefabs/Bullets/orc_mage_attack",
    "Prefabs/Bullets/orc_shooter_attack",
    "Prefabs/Bullets/priest_attack",
    "Prefabs/Bullets/prince_attack",
    "Prefabs/Bullets/shamman_attack",
    "Prefabs/Bullets/shooter_attack",
    "Prefabs/Bullets/soul_tower_attack",
    "Prefabs/Bullets/stone_tower_attack",
    "Prefabs/Bullets/tower1_attack",
    "Prefabs/Bullets/wind_attack",
    "Prefabs/Bullets/witch_attack",
    "Prefabs/Magic/CK",
    "Prefabs/Magic/DDLH",
    "Prefabs/Magic/DDZD",
    "Prefabs/Magic/DoomSkill0",
    "Prefabs/Magic/dwarf_skill",
    "Prefabs/Magic/DYZH",
    "Prefabs/Magic/FSSY",
    "Prefabs/Magic/GLGJ",
    "Prefabs/Magic/HBMV",
    "Prefabs/Magic/js",
    "Prefabs/Magic/JSC",
    "Prefabs/Magic/JXMF",
    "Prefabs/Magic/JY",
    "Prefabs/Magic/LHJH",
    "Prefabs/Magic/LL",
    "Prefabs/Magic/MFYS",
    "Prefabs/Magic/MRSP",
    "Prefabs/Magic/QTXY",
    "Prefabs/Magic/RS",
    "Prefabs/Magic/sdt",
    "Prefabs/Magic/SkeletonMageAttack",
    "Prefabs/Magic/SkeletonMageSkill0",
    "Prefabs/Magic/SoulTowerAttack",
    "Prefabs/Magic/SSYL",
    "Prefabs/Magic/ST",
    "Prefabs/Magic/ST_Attack",
    "Prefabs/Magic/TST",
    "Prefabs/Magic/ys",
    "Prefabs/Magic/YSS",
    "Prefabs/Magic/ZLB",
    "Prefabs/Magic/ZLS",
    "Prefabs/Magic/ZLZH",
    "Prefabs/Magic/ZMDY",
};

// Returns without waiting for the list to load; the routine carries on over later frames. Once
// index has reached the end, a further call skips the loop and just reports 1.
void LoadPreloadRes::LoadNext(Progress progress) {
    if (!m_sHolderObject) {
        m_sHolderObject = engine::Object::create("CacheManager");
    }
    RoutineManager::DoRoutine(loadInTurn(std::move(progress)));
}

// Takes progress by value because the coroutine outlives the LoadNext call that started it.
engine::Routine LoadPreloadRes::loadInTurn(Progress progress) {
    while (index < PreloadList.size()) {
        const std::string& path = PreloadList[index];
        const auto objectTemplate = SimpleLoader::LoadTemplate(path);
        // A template that is missing and one that fails to instantiate both end up as null here
        // and take the warning branch.
        if (engine::Object* const instance = objectTemplate ? objectTemplate->instantiate() : nullptr) {
            keep(path, *instance);
        } else {
            // The battle waits for the final 1, so a missing entry must not stop the chain.
            engine::log::warning("The effect " + path + " cannot be loaded and is left out");
        }
        // Reported before index advances: with 63 entries the first report is 0/63 and the last is
        // 62/63, about 0.98. The 1 after the loop is therefore needed to signal the end.
        report(progress, static_cast<float>(index) / static_cast<float>(PreloadList.size()));
        ++index;
        co_await engine::nextFrame();
    }
    report(progress, 1);
}

void LoadPreloadRes::keep(const std::string& path, engine::Object& instance) {
    // The match is case-sensitive: "Prefabs/Magic/LL" is parked, while
    // "Prefabs/Bullets/magic_attack" has a small m and counts as a bullet, whose object is
    // destroyed.
    if (path.find("Magic") != std::string::npos) {
        CacheMagic(path, instance);
    } else {
        instance.destroy();
    }
}

void LoadPreloadRes::report(const Progress& progress, float value) {
    if (progress) {
        progress(value);
    }
}

engine::Object* LoadPreloadRes::GetCachedMagic(const std::string& path) {
    const auto found = CachedMagicList.find(path);
    if (found == CachedMagicList.end()) {
        return nullptr;
    }
    engine::Object* const magic = found->second.get();
    // Erasing the entry, even that of a dead object, lets CacheMagic park a new one under this
    // path. The parking itself is not undone here: mute, layer and parent stay as they are.
    CachedMagicList.erase(found);
    return magic;
}

void LoadPreloadRes::CacheMagic(const std::string& path, engine::Object& magic) {
    if (!CachedMagicList.emplace(path, magic).second) {
        return;
    }
    // Checked again because the holder may have gone with its scene since LoadNext made it.
    if (!m_sHolderObject) {
        m_sHolderObject = engine::Object::create("CacheManager");
    }
    magic.setParent(m_sHolderObject.get());
    magic.transform().setPosition(GameConfig::InvalidPosition);
    GameUtility::SetLayer(magic, layers::kParked);
    // Inactive children are searched too, or a sound on one of them would be heard once that child
    // is switched on.
    for (engine::SoundSource* const sound :
         magic.getComponentsInChildren<engine::SoundSource>(engine::Search::InactiveToo)) {
        sound->mute = true;
    }
}

} // namespace kelvarra
