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
    self:place(line.spritePosition)
end

--- A tip stands where its line puts it, from the middle of the screen, beside what it talks about; a guide's line
--- without a place stands at the top, below the clock, clear of the stick, the hand and the panels at the bottom.
NavHelpFacade.TIP = {width = 1000, height = 240}
NavHelpFacade.GUIDE = {width = 1200, height = 260, below = 120}

function NavHelpFacade:place(at)
    local panel = self:component("Panel", UiRect)
    local placed = at ~= nil and at.x > -math.huge and at.y > -math.huge
    local shape = placed and NavHelpFacade.TIP or NavHelpFacade.GUIDE
    if placed then
        panel.anchorMin, panel.anchorMax, panel.pivot = {0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}
        panel.position = {at.x, at.y}
    else
        panel.anchorMin, panel.anchorMax, panel.pivot = {0.5, 1}, {0.5, 1}, {0.5, 1}
        panel.position = {0, -shape.below}
    end
    panel.size = {shape.width, shape.height}
    -- The text fills the left, the buttons stand at the right.
    local textWidth = shape.width - 400
    local text = self:component("Panel/lblText", UiRect)
    text.size = {textWidth, shape.height - 90}
    text.position = {-shape.width / 2 + 60 + textWidth / 2, -10}
    local buttonX = shape.width / 2 - 170
    self:component("Panel/btnNext", UiRect).position = {buttonX, -shape.height / 2 + 80}
    self:component("Panel/btnSkip", UiRect).position = {buttonX, shape.height / 2 - 60}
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
