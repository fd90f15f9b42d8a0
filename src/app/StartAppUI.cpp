/*
 * Brings the application up in stages: OnCreate prepares the domain and starts a routine, the
 * routine waits frame by frame for the script assembly and loads it, and OnHotFixLoaded creates
 * the facade at the end. Until then the frame call finds no facade and does nothing. The domain
 * and the registration flag are shared by all instances, while the facade and the assembly bytes
 * belong to one component.
 */
#include "app/StartAppUI.h"

#include "app/ScriptConnectionHost.h"
#include "app/ScriptRegistrations.h"
#include "app/services/AppTools.h"
#include "app/services/AssetbundleLoader.h"
#include "app/services/ResourcePathManager.h"
#include "app/services/SimpleLoader.h"
#include "app/services/update/VersionMgr.h"
#include "app/ui/CanvasAspect.h"
#include "engine/assets/ScriptBundle.h"
#include "engine/core/Log.h"
#include "engine/http/Http.h"
#include "engine/reflect/Convert.h"
#include "engine/world/Object.h"
#include "net/UDPManager.h"

namespace kelvarra {

void StartAppUI::OnCreate() {
    if (auto* const scaler = object().getComponent<engine::UiScaler>()) {
        applyAspectRule(*scaler);
    }
    // Comes before the routine starts, as the file paths that the routine asks for depend on the
    // version.
    VersionMgr::create().GetClientVersion();
    if (appdomain == nullptr) {
        appdomain = new engine::script::ScriptDomain({ResourcePathManager::Instance().GetPersistentDataPath()});
        UDPManager::Instance().setHost(std::make_shared<ScriptConnectionHost>());
    }
    startRoutine(LoadHotFixAssembly());
}

engine::Routine StartAppUI::LoadHotFixAssembly() {
    const std::string downloaded = AssetbundleLoader::GetFilePath(engine::ScriptBundle::kPath);
    const std::string installed = AssetbundleLoader::GetInstalledFilePath(engine::ScriptBundle::kPath);
    for (const std::string& url : {downloaded, installed}) {
        const std::unique_ptr<engine::HttpRequest> request = engine::httpGet(url);
        while (!request->done()) {
            co_await engine::nextFrame();
        }
        if (!request->error().empty()) {
            engine::log::error(request->error());
        }
        // The body is taken even after a logged request error; whether it loads decides if the
        // installed file is tried next.
        fs = request->body();
        try {
            appdomain->loadAssembly(fs);
            break;
        } catch (const std::exception& failure) {
            engine::log::error(std::string("loading the script assembly failed: ") + failure.what());
        }
        // A damaged download gives way to the installed assembly.
        if (url == installed) {
            // The comparison is by path: if both lookups return the same one, the first failure
            // already ends the loop.
            break;
        }
        engine::log::warning("the downloaded script assembly cannot be loaded, so the installed one is used");
    }
    if (!bInited) {
        // Set before the call, so a registration that throws halfway is not started again by a
        // later component.
        bInited = true;
        registerScriptHost(*appdomain);
    }
    OnHotFixLoaded();
}

void StartAppUI::OnHotFixLoaded() {
    const engine::Value arguments[] = {engine::toValue(&object())};
    m_facade.create(appdomain, kFacadeName, arguments, true);
    engine::Object* const manager = SimpleLoader::InstantiateObject("Prefabs/SDKManager");
    if (manager == nullptr) {
        throw std::logic_error("null reference: there is no template Prefabs/SDKManager");
    }
    manager->setName("SDKManager");
}

} // namespace kelvarra
