#pragma once

#include "app/services/AssetbundleLoader.h"
#include "app/services/RoutineManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Strings.h"

namespace kelvarra {

/// What the delivery of an asynchronous load is tied to. An engine object counts for as long as it lives, any other
/// object always, and null never.
class LoadParent {
public:
    LoadParent(const engine::Mortal* parent) : m_lifeline(parent != nullptr ? parent->lifeline() : nullptr) {}
    LoadParent(const void* parent) : m_lifeline(std::make_shared<bool>(parent != nullptr)) {}
    LoadParent(std::nullptr_t) {}

    bool exists() const { return m_lifeline && *m_lifeline; }

private:
    engine::Lifeline m_lifeline;
};

/// Loads by the game's short paths, in any letter case. What is missing gives null, or no delivery. Main thread only.
///
/// An asynchronous load delivers only to a callback that is bound to an object, which a plain function is not.
class SimpleLoader {
public:
    static constexpr const char* kResourcePrefix = "Res/";

    /// The application's data folder, which loading does not need.
    static std::string RES_ROOT_PATH();

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path, const std::string& prefix = kResourcePrefix) {
        return _Load<T>(prefix + path);
    }
    template <class T>
    static std::shared_ptr<T> _Load(const std::string& path) {
        return AssetbundleLoader::LoadRes<T>(engine::lowerCase(path));
    }

    static std::optional<std::string> LoadText(const std::string& path);
    /// The picture at "Res/" + path + suffix, as an interface image or a sprite names it; empty when it is missing.
    static std::string LoadSprite(const std::string& path, const std::string& suffix);
    static std::shared_ptr<engine::ObjectTemplate>
    LoadTemplate(const std::string& path, const std::string& suffix = engine::ObjectTemplate::kSuffix);
    /// The suffix is not consulted.
    static engine::Object* InstantiateObject(const std::string& path, const std::string& suffix = {});
    /// Takes the whole path, with no prefix added.
    static std::optional<std::vector<std::shared_ptr<engine::Asset>>> LoadAssetWithSubAssets(const std::string& path);

    static void LoadScene(const std::string& sceneName, engine::SceneMode mode = engine::SceneMode::Single);
    static void LoadSceneAsync(const std::string& sceneName, std::function<void(bool)> callback,
                               engine::SceneMode mode = engine::SceneMode::Single);

    template <class T>
    static void LoadAsync(const std::string& path, LoadParent parent,
                          std::function<void(const std::shared_ptr<T>&)> callback,
                          const std::string& prefix = kResourcePrefix) {
        const auto deliver = [parent = std::move(parent),
                              callback = std::move(callback)](const std::shared_ptr<T>& asset) {
            if (isBound(callback) && parent.exists()) {
                callback(asset);
            }
        };
        RoutineManager::DoRoutine(AssetbundleLoader::LoadResAsync<T>(prefix + path, deliver));
    }

    /// The picture at "Res/" + path + suffix, delivered as `LoadSprite` names it once it is read; nothing is delivered
    /// when it is missing, or when `parent` has gone by then.
    static void LoadSpriteAsync(const std::string& path, LoadParent parent,
                                std::function<void(const std::string&)> callback, const std::string& suffix);

    /// The instances of several requests arrive one after another.
    static void InstantiateObjectAsync(const std::string& path, std::function<void(engine::Object&)> callback);

private:
    template <class Signature>
    static bool isBound(const std::function<Signature>& callback) {
        return callback && callback.template target<Signature*>() == nullptr;
    }

    static engine::Routine _InstantiateObjectAsync(const std::string& path,
                                                   std::function<void(engine::Object&)> callback);
};

} // namespace kelvarra
