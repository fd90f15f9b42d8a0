--- A question or notice that native code asked for through the alert request: one or two answers, each closing
--- the dialog before its action runs.
local Screen = require "HotFix_View.Screen"

local AlertFacade = class("HotFix_View.AlertFacade", Screen)

AlertFacade.MEDIATOR = "AlertMediator"
--- The request's button types.
AlertFacade.OK_AND_CANCEL = 0

function AlertFacade:OnOpen()
    local request = AlertRequest.Instance
    self:setText("Panel/lblText", request.AlertText)
    local twoAnswers = request.AlertBtnType == AlertFacade.OK_AND_CANCEL
    self:show("Panel/btnCancel", twoAnswers)
    if not twoAnswers then
        self:component("Panel/btnOk", UiRect).position = {0, -190}
    end
    self:onClick("Panel/btnOk", function() self:answer(request._c) end)
    self:onClick("Panel/btnCancel", function() self:answer(request._cancel) end)
end

function AlertFacade:answer(action)
    self:close()
    if action ~= nil then
        action()
    end
end
