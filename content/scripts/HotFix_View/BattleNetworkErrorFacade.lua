--- Shown while the battle server is silent; it goes by itself once datagrams arrive again, or when given up on.
local Flow = require "HotFix_Common.Flow"
local Screen = require "HotFix_View.Screen"

local BattleNetworkErrorFacade = class("HotFix_View.BattleNetworkErrorFacade", Screen)

BattleNetworkErrorFacade.MEDIATOR = "BattleNetworkErrorMediator"

function BattleNetworkErrorFacade:OnOpen()
    print("the battle server does not answer")
    self:setText("Panel/Title", "Connection lost")
    self:setText("Panel/lblText", "The battle server does not answer. Reconnecting...")
    self:show("Panel/btnOk", false)
    self:component("Panel/btnCancel", UiRect).position = {0, -190}
    self:setText("Panel/btnCancel/Text", "Leave the battle")
    self:onClick("Panel/btnCancel", function()
        NetErrorViewRequest.bIsOn = false
        UDPManager.Instance:CloseUdpConnection()
        Flow.toMainScreen()
    end)
end

function BattleNetworkErrorFacade:OnUpdate()
    if not NetErrorViewRequest.bIsOn and not self.closed then
        print("the battle server answers again")
        self:close()
    end
end
