#pragma once

#include "app/ScriptHosting.h"
#include "engine/device/JavaBridge.h"
#include "engine/world/Component.h"

namespace kelvarra {

/// The platform account SDK, seen from the game. This base does nothing and has no channel.
class SDKBase {
public:
    enum class Platform { None = 0, Xiaomi = 1, Vivo = 2, Oppo = 3, Tencent = 4, Huawei = 5, Taptap = 6, iOS = 7 };

    SDKBase() { SetPlatformId("None"); }
    virtual ~SDKBase() = default;

    virtual void Init() {}
    virtual void Login(const std::string& /*data*/) {}
    virtual void Logout() {}
    virtual void Quit() {}
    virtual void OpenBBS() {}
    virtual void OpenService() {}
    virtual void OpenPrivacy() {}
    virtual std::string LaunchAppMarket() { return "{}"; }
    virtual void LoginGame(const std::string& /*uid*/, int /*level*/, const std::string& /*nickname*/,
                           const std::string& /*serverId*/, const std::string& /*serverName*/,
                           const std::string& /*extInfo*/) {}
    virtual void CreateRole(const std::string& /*uid*/, const std::string& /*sid*/, const std::string& /*roleId*/,
                            const std::string& /*roleName*/) {}
    virtual std::string GetToken() { return "{}"; }

    /// By the channel's name, letter case counting; an unknown name leaves no channel and the old name.
    void SetPlatformId(const std::string& platformIdStr);
    Platform GetPlatformId() const { return platformId; }
    const std::string& GetPlatformName() const { return platformName; }
    bool CheckIsInitSDK() const { return platformId != Platform::None; }
    const std::string& GetUid() const { return uid; }
    void SetUid(std::string value) { uid = std::move(value); }

protected:
    Platform platformId = Platform::None;
    std::string platformName = "None";
    std::string uid;
};

/// The SDK through the Java class of the platform's application.
class SDKForAndroid : public SDKBase {
public:
    static constexpr const char* kJavaClass = "com.tarnwick.vq.sdk.SDKBase";

    /// Throws when the Java object cannot be made.
    explicit SDKForAndroid(engine::JavaBridge& bridge) : jo(bridge.create(kJavaClass)) {}

    void Init() override;
    void Login(const std::string& data) override;
    void Logout() override;
    void Quit() override;
    void OpenBBS() override;
    void OpenService() override;
    void OpenPrivacy() override;
    std::string LaunchAppMarket() override;
    void LoginGame(const std::string& uid, int level, const std::string& nickname, const std::string& serverId,
                   const std::string& serverName, const std::string& extInfo) override;
    void CreateRole(const std::string& uid, const std::string& sid, const std::string& roleId,
                    const std::string& roleName) override;
    std::string GetToken() override;

private:
    /// A failure of the Java side goes to the warning log.
    void call(const std::string& method, const std::vector<std::string>& arguments = {});
    std::string callForString(const std::string& method);

    std::unique_ptr<engine::JavaObject> jo;
};

/// The SDK of the other phone platform, which this build never makes: it keeps every behaviour of the base.
class SDKForIphone : public SDKBase {};

/// Hosts the SDK and its script facade, and receives the Java side's answers by name.
class SDKManager : public engine::Component {
public:
    static constexpr const char* kFacadeName = "HotFix_View.SDKManagerFacade";
    static constexpr const char* kLoginSucceeded = "LoginMediator.PLATFORM_LOGIN_SUCCESSED";
    static constexpr const char* kMarketAnswered = "SDKManagerMediator.ON_LUNCH_APP_MARKET";

    static SDKManager* Instance() { return _instance.get(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override { m_facade.update(); }

    SDKBase* sdk() const { return m_sdk.get(); }
    SDKBase::Platform GetPlatformId() const { return m_sdk ? m_sdk->GetPlatformId() : SDKBase::Platform::None; }
    std::string GetPlatformName() const { return m_sdk ? m_sdk->GetPlatformName() : "None"; }
    std::string GetUID() const { return m_sdk ? m_sdk->GetUid() : std::string(); }

    void SDKInit();
    void SDKLogin(const std::string& data);
    void SDKLogout();
    void SDKQuit();
    void SDKLoginGame(const std::string& uid, int level, const std::string& nickname, const std::string& serverId,
                      const std::string& serverName, const std::string& extInfo = {});
    void SDKCreateRole(const std::string& uid, const std::string& sid, const std::string& roleId,
                       const std::string& roleName);
    std::string SDKGetToken();
    void SDKOpenBBS();
    void SDKOpenService();
    void SDKOpenPrivacy();
    std::string LaunchAppMarket();
    void SetIdCard(const std::string& /*idcard*/) {}

    void OnSDKInit(const std::string& result);
    void OnSDKLogin(const std::string& result);
    void OnSDKQuit(const std::string& result);
    void OnSDKLunchAppMarket(const std::string& result);

    /// The last login answer; none after a logout.
    std::optional<std::string> SDKLoginData;

private:
    static inline engine::Handle<SDKManager> _instance;

    std::unique_ptr<SDKBase> m_sdk;
    FacadeHost m_facade;
    bool m_enabledBefore = false;
};

/// Declares the manager for templates and scripts.
void declareSDKManager();

} // namespace kelvarra
