/*
 * Links the game and its scripts to the platform's account SDK. SDKManager forwards each request
 * to its SDK object, whose Android form calls a Java method by name; the answers come back through
 * the manager's methods that begin with "OnSDK". Order matters: OnEnable makes the SDK and asks it
 * to initialise, and until OnSDKInit has set a known platform, requests such as login, logout and
 * quit are dropped. A login answer is kept in SDKLoginData first and announced to the game a
 * moment later.
 */
#include "app/SDKManager.h"

#include "app/services/AppDomain.h"
#include "app/services/GameConfig.h"
#include "app/services/RoutineManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/notify/Facade.h"
#include "engine/reflect/Json.h"
#include "engine/world/DeclareComponent.h"

namespace kelvarra {
namespace {

// The names that SetPlatformId accepts, compared letter for letter: "Huawei" finds its platform,
// "huawei" finds none.
constexpr std::pair<const char*, SDKBase::Platform> kPlatforms[] = {
    {"None", SDKBase::Platform::None},       {"Xiaomi", SDKBase::Platform::Xiaomi},
    {"Vivo", SDKBase::Platform::Vivo},       {"Oppo", SDKBase::Platform::Oppo},
    {"Tencent", SDKBase::Platform::Tencent}, {"Huawei", SDKBase::Platform::Huawei},
    {"Taptap", SDKBase::Platform::Taptap},   {"iOS", SDKBase::Platform::iOS},
};

/// The text of a member of the login answer: a string as it is, a number as it is written; empty when it is missing.
std::string memberText(const engine::Value* member) {
    if (member == nullptr || member->isNil()) {
        return {};
    }
    // Writing a string as JSON would put quotes round it, so the text a7 is taken directly, while
    // the number 1024 is written out as 1024.
    return member->text() != nullptr ? *member->text() : engine::writeJson(*member);
}

// The wait lets OnSDKLogin return first, so listeners do not run inside the call that delivers the
// answer.
engine::Routine announceLogin() {
    co_await engine::seconds(0.01F);
    engine::Facade::send(SDKManager::kLoginSucceeded);
}

} // namespace

void SDKBase::SetPlatformId(const std::string& platformIdStr) {
    // An empty name keeps the current platform, unlike an unknown one, which clears it.
    if (platformIdStr.empty()) {
        return;
    }
    // Cleared before the search so that a name without a match ends as None. After "Vivo", the
    // name "abc" gives the platform None while GetPlatformName still returns "Vivo".
    platformId = Platform::None;
    for (const auto& [name, platform] : kPlatforms) {
        if (platformIdStr == name) {
            platformName = platformIdStr;
            platformId = platform;
        }
    }
}

void SDKForAndroid::call(const std::string& method, const std::vector<std::string>& arguments) {
    if (!jo) {
        return;
    }
    // The caller is not told of a failure: the method returns normally whether or not the Java
    // side did its work.
    try {
        jo->call(method, arguments);
    } catch (const std::exception& failure) {
        engine::log::warning(failure.what());
    }
}

// A missing Java object and a failed call both give "{}", so a caller that parses the answer still
// gets valid JSON, an object without members.
std::string SDKForAndroid::callForString(const std::string& method) {
    if (!jo) {
        return "{}";
    }
    try {
        return jo->callForString(method, {});
    } catch (const std::exception& failure) {
        engine::log::warning(failure.what());
        return "{}";
    }
}

// Does not ask CheckIsInitSDK, since the platform that it tests is set only by the answer to this
// request.
void SDKForAndroid::Init() {
    engine::log::info("SDKForAndroid Init");
    engine::Value::Record settings;
    settings.entries.emplace_back("Server", GameConfig::Server);
    call("SDKInit", {engine::writeJson(engine::Value(std::move(settings)))});
}

void SDKForAndroid::Login(const std::string& data) {
    if (CheckIsInitSDK()) {
        call("Login", {data});
    }
}

void SDKForAndroid::Logout() {
    if (CheckIsInitSDK()) {
        // Cleared before the Java call, so the account is forgotten even if that call fails.
        // Before a platform is set, neither step happens and uid stays.
        uid.clear();
        call("Logout");
    }
}

void SDKForAndroid::Quit() {
    if (CheckIsInitSDK()) {
        call("AppExit");
    }
}

void SDKForAndroid::OpenBBS() {
    if (CheckIsInitSDK()) {
        call("OpenBBS");
    }
}

void SDKForAndroid::OpenService() {
    // This, OpenPrivacy and LaunchAppMarket skip the platform check, so they reach the Java side
    // even before the SDK has answered its initialisation.
    call("OpenService");
}

void SDKForAndroid::OpenPrivacy() {
    call("OpenPrivacy");
}

std::string SDKForAndroid::LaunchAppMarket() {
    return callForString("LaunchAppMarket");
}

void SDKForAndroid::LoginGame(const std::string& playerUid, int level, const std::string& nickname,
                              const std::string& serverId, const std::string& serverName, const std::string& extInfo) {
    if (!CheckIsInitSDK()) {
        return;
    }
    engine::Value::Record role;
    role.entries = {{"PlayerGUID", playerUid},
                    {"Level", level},
                    {"Nickname", nickname},
                    {"ServerId", serverId},
                    {"ServerName", serverName}};
    // Without extra information the key itself is left out, so the Java side receives five entries
    // and no empty sixth.
    if (!extInfo.empty()) {
        role.entries.emplace_back("extInfo", extInfo);
    }
    call("SubmitRoleData", {engine::writeJson(engine::Value(std::move(role)))});
}

void SDKForAndroid::CreateRole(const std::string& playerUid, const std::string& sid, const std::string& roleId,
                               const std::string& roleName) {
    if (CheckIsInitSDK()) {
        // Unlike the role data in LoginGame, these go as four separate arguments and not as one
        // JSON text, so their order is part of the agreement with the Java method.
        call("SDKCreateRole", {playerUid, sid, roleId, roleName});
    }
}

std::string SDKForAndroid::GetToken() {
    return CheckIsInitSDK() ? callForString("GetToken") : "{}";
}

void SDKManager::OnCreate() {
    if (_instance) {
        return;
    }
    // Set before the facade is created, so script code that runs during the creation can already
    // reach the manager through Instance.
    _instance = this;
    object().setName("SDKManager");
    m_facade.create(appdomain, kFacadeName, {}, true);
    object().makePersistent();
}

void SDKManager::OnEnable() {
    // std::exchange returns the old value: false on the first call, which goes on, and true
    // afterwards. Disabling and enabling the component thus makes no second Java object. The flag
    // is set before the bridge is looked up, so a first attempt that throws is not repeated.
    if (std::exchange(m_enabledBefore, true)) {
        return;
    }
    engine::JavaBridge* const bridge = engine::Engine::current().findService<engine::JavaBridge>();
    if (bridge == nullptr) {
        throw std::runtime_error("there is no way to the Java side");
    }
    m_sdk = std::make_unique<SDKForAndroid>(*bridge);
    m_sdk->Init();
}

void SDKManager::SDKInit() {
    // Without an SDK, this and the other forwarding methods pass nothing on. SDKGetToken then
    // answers "{}", and LaunchAppMarket alone throws.
    if (m_sdk) {
        m_sdk->Init();
    }
}

void SDKManager::SDKLogin(const std::string& data) {
    engine::log::info("SDKManager SDKLogin");
    if (m_sdk) {
        m_sdk->Login(data);
    }
}

void SDKManager::SDKLogout() {
    // Dropped first and unconditionally, so scripts see no login even when there is no SDK or the
    // SDK ignores the request because no platform is set.
    SDKLoginData.reset();
    if (m_sdk) {
        m_sdk->Logout();
    }
}

void SDKManager::SDKQuit() {
    if (m_sdk) {
        m_sdk->Quit();
    }
}

void SDKManager::SDKLoginGame(const std::string& uid, int level, const std::string& nickname,
                              const std::string& serverId, const std::string& serverName, const std::string& extInfo) {
    if (m_sdk) {
        m_sdk->LoginGame(uid, level, nickname, serverId, serverName, extInfo);
    }
}

void SDKManager::SDKCreateRole(const std::string& uid, const std::string& sid, const std::string& roleId,
                               const std::string& roleName) {
    if (m_sdk) {
        m_sdk->CreateRole(uid, sid, roleId, roleName);
    }
}

std::string SDKManager::SDKGetToken() {
    return m_sdk ? m_sdk->GetToken() : "{}";
}

void SDKManager::SDKOpenBBS() {
    if (m_sdk) {
        m_sdk->OpenBBS();
    }
}

void SDKManager::SDKOpenService() {
    if (m_sdk) {
        m_sdk->OpenService();
    }
}

void SDKManager::SDKOpenPrivacy() {
    if (m_sdk) {
        m_sdk->OpenPrivacy();
    }
}

std::string SDKManager::LaunchAppMarket() {
    if (!m_sdk) {
        throw std::logic_error("null reference: there is no SDK");
    }
    return m_sdk->LaunchAppMarket();
}

void SDKManager::OnSDKInit(const std::string& result) {
    engine::log::error("OnSDKInit: " + result);
    if (m_sdk) {
        // The answer is the platform's name itself: "Oppo" opens the requests that ask
        // CheckIsInitSDK, an unknown name closes them, and an empty one leaves them as they were.
        m_sdk->SetPlatformId(result);
    }
}

void SDKManager::OnSDKLogin(const std::string& result) {
    // The answer holds the account's secrets, so it stays out of the log.
    engine::log::error("OnSDKLogin: ");
    const engine::Value answer = engine::parseJson(result);
    // Valid JSON such as a list or a bare number stops here, before the UID or SDKLoginData is
    // touched, so an earlier login stays as it was.
    if (answer.record() == nullptr) {
        throw std::invalid_argument("the login answer is no JSON object");
    }
    if (m_sdk) {
        // An answer without a UID sets an empty one; it does not keep the UID of the previous
        // login.
        m_sdk->SetUid(memberText(answer.record()->find("UID")));
    }
    // The whole answer is kept as text, and before the routine starts, so whoever hears
    // kLoginSucceeded can already read it.
    SDKLoginData = result;
    RoutineManager::DoRoutine(announceLogin());
}

void SDKManager::OnSDKQuit(const std::string& /*result*/) {
    // SDKQuit only asks the Java side to exit; the engine is told to quit here, when the answer
    // arrives, whatever its text.
    engine::Engine::current().quit();
}

void SDKManager::OnSDKLunchAppMarket(const std::string& result) {
    engine::Facade::send(kMarketAnswered, result);
}

void declareSDKManager() {
    engine::declare<SDKBase>("SDKBase")
        .method("CheckIsInitSDK", &SDKBase::CheckIsInitSDK)
        .method("GetPlatformId", [](const SDKBase& self) { return static_cast<int>(self.GetPlatformId()); })
        .method("GetPlatformName", &SDKBase::GetPlatformName);
    // SDKLoginGame is declared twice because a member pointer carries no default argument: the
    // five-argument form goes through a lambda that leaves extInfo empty. GetPlatformId is cast to
    // int, so scripts see Huawei as 5. The last three answers are declared with empty bodies, so a
    // call by those names finds a method and has no effect.
    engine::declareComponent<SDKManager>("SDKManager")
        .staticProperty("Instance", [] { return SDKManager::Instance(); })
        .property("sdk", &SDKManager::sdk)
        .property(
            "SDKLoginData", [](const SDKManager& self) { return self.SDKLoginData; },
            [](SDKManager& self, std::optional<std::string> data) { self.SDKLoginData = std::move(data); })
        .method("GetPlatformId", [](const SDKManager& self) { return static_cast<int>(self.GetPlatformId()); })
        .method("GetPlatformName", &SDKManager::GetPlatformName)
        .method("GetUID", &SDKManager::GetUID)
        .method("SDKInit", &SDKManager::SDKInit)
        .method("SDKLogin", &SDKManager::SDKLogin)
        .method("SDKLogout", &SDKManager::SDKLogout)
        .method("SDKQuit", &SDKManager::SDKQuit)
        .method("SDKLoginGame", &SDKManager::SDKLoginGame)
        .method("SDKLoginGame",
                [](SDKManager& self, const std::string& uid, int level, const std::string& nickname,
                   const std::string& serverId,
                   const std::string& serverName) { self.SDKLoginGame(uid, level, nickname, serverId, serverName); })
        .method("SDKCreateRole", &SDKManager::SDKCreateRole)
        .method("SDKGetToken", &SDKManager::SDKGetToken)
        .method("SDKOpenBBS", &SDKManager::SDKOpenBBS)
        .method("SDKOpenService", &SDKManager::SDKOpenService)
        .method("SDKOpenPrivacy", &SDKManager::SDKOpenPrivacy)
        .method("LaunchAppMarket", &SDKManager::LaunchAppMarket)
        .method("SetIdCard", &SDKManager::SetIdCard)
        .method("OnSDKInit", &SDKManager::OnSDKInit)
        .method("OnSDKLogin", &SDKManager::OnSDKLogin)
        .method("OnSDKQuit", &SDKManager::OnSDKQuit)
        .method("OnSDKLunchAppMarket", &SDKManager::OnSDKLunchAppMarket)
        .method("OnSDKLogout", [](SDKManager&, const std::string&) {})
        .method("OnSDKLoginGame", [](SDKManager&, const std::string&) {})
        .method("OnSDKCreateRole", [](SDKManager&, const std::string&) {});
}

} // namespace kelvarra
