--- The tutorial's guide. The tutorial hands each line over through the dialog builder; "Next" runs the line's
--- action and goes on to the line after it, or closes the guide until the tutorial speaks again.
local Screen = require "HotFix_View.Screen"

local NavHelpFacade = class("HotFix_View.NavHelpFacade", Screen)

NavHelpFacade.MEDIATOR = "NavHelpMediator"

function NavHelpFacade:handlers()
    return {
        ["NavHelpMediator.NEXT_DIALOGUE"] = function() self:present(NavHelpUtils.Instance.Builder) end,
    }
end

function NavHelpFacade:OnOpen()
    self:onClick("Panel/btnNext", function() self:next() end)
    self:onClick("Panel/btnSkip", function() self:skip() end)
    self:present(NavHelpUtils.Instance.Builder)
end

function NavHelpFacade:present(line)
    self.line = line
    self.root:SetActive(line ~= nil)
    if line == nil then
        return
    end
    local speaker = line.npc
    self:setText("Panel/Title", speaker ~= nil and speaker.Name or "Guide")
    local text = line.Text
    if (text == nil or text == "") and speaker ~= nil then
        text = speaker.Text
    end
    self:setText("Panel/lblText", text or "")
    self:show("Panel/btnSkip", line.Skip)
end

function NavHelpFacade:next()
    local line = self.line
    if line.callback ~= nil then
        line.callback()
    end
    self:present(line.NextBuilder)
end

function NavHelpFacade:skip()
    local line = self.line
    self:present(nil)
    if line.skipCallback ~= nil then
        line.skipCallback()
    end
end
