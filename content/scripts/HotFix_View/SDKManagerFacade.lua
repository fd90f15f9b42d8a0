--- Hears the platform's account SDK. The desktop has no account service, so a login that the SDK reports is only
--- noted, and a request for the app market becomes a toast.
local ScreenMediator = require "HotFix_Common.ScreenMediator"

local SDKManagerFacade = class("HotFix_View.SDKManagerFacade", Facade)

SDKManagerFacade.MEDIATOR = "SDKManagerMediator"

function SDKManagerFacade:ctor()
    ScreenMediator.open(SDKManagerFacade.MEDIATOR, {
        ["LoginMediator.PLATFORM_LOGIN_SUCCESSED"] = function(body)
            print("the platform reports a login: " .. tostring(body))
        end,
        ["SDKManagerMediator.ON_LUNCH_APP_MARKET"] = function(body)
            AudioManager.MakeToast("The app market is not available here.")
        end,
    })
end

function SDKManagerFacade:OnUpdate() end

return SDKManagerFacade
