/*
 * Declares the application's services for scripts: logging, configuration, loading, settings,
 * version checks, downloads and routines. Services with one object are reached through a static
 * `Instance` or `instance` property, others through functions on the type name. Most entries
 * forward straight to C++; the lambdas fix a parameter list, reorder arguments or handle null.
 */
#include "app/adaptors/HostInterfaces.h"
#include "app/bindings/Bindings.h"
#include "app/looks/StringUtils.h"
#include "app/services/AppTools.h"
#include "app/services/GameConfig.h"
#include "app/services/GameUtility.h"
#include "app/services/ResourcePathManager.h"
#include "app/services/RoutineManager.h"
#include "app/services/SimpleLoader.h"
#include "app/services/settings/XMLManage.h"
#include "app/services/update/DownloadMgr.h"
#include "app/services/update/VersionConfig.h"
#include "app/services/update/VersionMgr.h"
#include "engine/reflect/Declare.h"
#include "engine/ui/UiGraphic.h"

namespace kelvarra {

void declareServiceBindings() {
    using engine::declare;
    declare<AppTools>("AppTools")
        .method("Log", [](const std::string& text) { AppTools::Log(text); })
        .method("LogError", [](const std::string& text) { AppTools::LogError(text); });
    // These are bound by the address of the static variables themselves, so no copy is taken when
    // they are declared.
    declare<GameConfig>("GameConfig")
        .variable("Server", &GameConfig::Server)
        .variable("TcpClient", &GameConfig::TcpClient)
        .variable("TcpPort", &GameConfig::TcpPort);
    declare<GameUtility>("GameUtility")
        .method("GetChild",
                [](engine::Object& root, const std::string& path) { return GameUtility::GetChild(root, path); })
        // Any declared component type will do, the interface's among them.
        .method("GetChildComponent", [](engine::Object& root, const std::string& path, const engine::Type* type) {
            // The path is resolved first, and a missing child or a null type gives null instead of
            // being dereferenced. Scripts must therefore check the result before using it.
            engine::Object* const child = GameUtility::GetChild(root, path);
            return child != nullptr && type != nullptr ? child->getComponent(*type) : nullptr;
        });
    // The property gives the address of the one manager, so scripts share its state with C++.
    declare<ResourcePathManager>("ResourcePathManager")
        .staticProperty("Instance", [] { return &ResourcePathManager::Instance(); })
        .method("GetStreamingAssetsPath", &ResourcePathManager::GetStreamingAssetsPath);
    // Scripts cannot name a template argument, so Load is fixed to the base class engine::Asset.
    // This LoadScene passes the name alone and leaves the mode to the C++ side.
    declare<SimpleLoader>("SimpleLoader")
        .method("LoadScene", [](const std::string& name) { SimpleLoader::LoadScene(name); })
        .method("LoadSceneAsync",
                [](const std::string& name, bool additive, std::function<void(bool)> callback) {
                    // Scripts give the flag before the callback, while the C++ function takes the
                    // callback before the mode, so the two change places here. True maps to
                    // Additive, false to Single.
                    SimpleLoader::LoadSceneAsync(name, std::move(callback),
                                                 additive ? engine::SceneMode::Additive : engine::SceneMode::Single);
                })
        .method("LoadTemplate", [](const std::string& path) { return SimpleLoader::LoadTemplate(path); })
        .method("InstantiateObject", [](const std::string& path) { return SimpleLoader::InstantiateObject(path); })
        .method("LoadText", [](const std::string& path) { return SimpleLoader::LoadText(path); })
        .method("LoadSprite", &SimpleLoader::LoadSprite)
        .method("Load", [](const std::string& path) { return SimpleLoader::Load<engine::Asset>(path); })
        .method("LoadAssetWithSubAssets",
                [](const std::string& path) { return SimpleLoader::LoadAssetWithSubAssets(path); });
    declare<XMLManage>("XMLManage")
        .staticProperty("Instance", [] { return &XMLManage::Instance(); })
        .method("getVal", &XMLManage::getVal)
        .method("Change", &XMLManage::Change);
    // `instance` is a variable here, not a function, and the lambda reads it on each access, so a
    // script sees the object that is current then, not the one at declaration time.
    declare<VersionMgr>("VersionMgr")
        .staticProperty("instance", [] { return VersionMgr::instance; })
        .method("StartCheckVersion",
                [](VersionMgr& self, std::function<void(bool, bool)> callback) { self.StartCheckVersion(callback); })
        .method("StopCheckVersion", &VersionMgr::StopCheckVersion);
    declare<VersionConfig>("VersionConfig")
        .variable("app_version", &VersionConfig::app_version)
        .variable("res_version", &VersionConfig::res_version);
    // instance() returns a reference, so the pointer that scripts get is never null, unlike one
    // read from a variable. Component is named as the base, so the manager can be used as a
    // component.
    declare<DownloadMgr, engine::Component>("DownloadMgr")
        .staticProperty("instance", [] { return &DownloadMgr::instance(); })
        .method("getDownProgress", &DownloadMgr::getDownProgress);
    declare<StringUtils>("StringUtils").method("getTotalLength", &StringUtils::getTotalLength);
    // A script's steps arrive as a shared Enumerator.
    declare<RoutineManager>("RoutineManager").method("DoRoutine", [](const std::shared_ptr<Enumerator>& steps) {
        // runEnumerator turns the steps into what DoRoutine runs. Nothing is returned, so the
        // script gets no handle to the routine.
        RoutineManager::DoRoutine(runEnumerator(steps));
    });
}

} // namespace kelvarra
