#include "app/services/SimpleLoader.h"

#include "app/services/LoadingTurn.h"
#include "engine/core/Engine.h"
#include "engine/render/PictureAsset.h"

namespace kelvarra {
namespace {

struct InstantiationQueue {
    LoadingTurn m_bLoading;
};

std::string scenePackage(const std::string& sceneName) {
    return "scenes/" + sceneName + engine::SceneAsset::kSuffix;
}

} // namespace

std::string SimpleLoader::RES_ROOT_PATH() {
    return engine::Engine::current().settings().applicationPath;
}

std::optional<std::string> SimpleLoader::LoadText(const std::string& path) {
    const auto text = Load<engine::TextAsset>(path);
    return text ? std::optional(text->bytes()) : std::nullopt;
}

std::string SimpleLoader::LoadSprite(const std::string& path, const std::string& suffix) {
    // Loading opens the picture's package, so that it can be drawn.
    const auto picture = Load<engine::PictureAsset>(engine::lowerCase(path) + suffix);
    return picture ? picture->path() : std::string();
}

void SimpleLoader::LoadSpriteAsync(const std::string& path, LoadParent parent,
                                   std::function<void(const std::string&)> callback, const std::string& suffix) {
    const auto deliver = [parent,
                          callback = std::move(callback)](const std::shared_ptr<engine::PictureAsset>& picture) {
        if (picture && isBound(callback) && parent.exists()) {
            callback(picture->path());
        }
    };
    LoadAsync<engine::PictureAsset>(engine::lowerCase(path) + suffix, parent, deliver);
}

std::shared_ptr<engine::ObjectTemplate> SimpleLoader::LoadTemplate(const std::string& path, const std::string& suffix) {
    return Load<engine::ObjectTemplate>(path + suffix);
}

engine::Object* SimpleLoader::InstantiateObject(const std::string& path, const std::string& /*suffix*/) {
    const auto objectTemplate = LoadTemplate(path);
    return objectTemplate ? objectTemplate->instantiate() : nullptr;
}

std::optional<std::vector<std::shared_ptr<engine::Asset>>>
SimpleLoader::LoadAssetWithSubAssets(const std::string& path) {
    return AssetbundleLoader::LoadAssetWithSubAssets(path);
}

void SimpleLoader::LoadScene(const std::string& sceneName, engine::SceneMode mode) {
    AssetbundleLoader::LoadScene(scenePackage(sceneName), mode);
}

void SimpleLoader::LoadSceneAsync(const std::string& sceneName, std::function<void(bool)> callback,
                                  engine::SceneMode mode) {
    RoutineManager::DoRoutine(AssetbundleLoader::LoadSceneAsync(scenePackage(sceneName), mode, std::move(callback)));
}

void SimpleLoader::InstantiateObjectAsync(const std::string& path, std::function<void(engine::Object&)> callback) {
    RoutineManager::DoRoutine(_InstantiateObjectAsync(path, std::move(callback)));
}

engine::Routine SimpleLoader::_InstantiateObjectAsync(const std::string& path,
                                                      std::function<void(engine::Object&)> callback) {
    const auto deliver = [callback =
                              std::move(callback)](const std::shared_ptr<engine::ObjectTemplate>& objectTemplate) {
        if (engine::Object* const instance =
                isBound(callback) && objectTemplate ? objectTemplate->instantiate() : nullptr) {
            callback(*instance);
        }
    };
    return engine::service<InstantiationQueue>().m_bLoading.take(
        AssetbundleLoader::LoadResAsync<engine::ObjectTemplate>(
            kResourcePrefix + path + engine::ObjectTemplate::kSuffix, deliver));
}

} // namespace kelvarra
