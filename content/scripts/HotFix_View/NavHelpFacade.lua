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
    local name = speaker ~= nil and speaker.Name or ""
    self:setText("Panel/Title", name ~= "" and name or "Guide")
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
--- Either is moved in, and on a narrow screen narrowed, so that all of it stays on the screen, and a tip keeps to
--- its side of the hero.
NavHelpFacade.TIP = {width = 800, height = 280}
--- The camera keeps the hero in the middle of the screen: a tip keeps this far to its side of it.
NavHelpFacade.HERO_CLEAR = 100
NavHelpFacade.GUIDE = {width = 1200, height = 260, below = 120}
--- The battle's minimap in the top left corner, and a margin round it, which no dialog covers.
NavHelpFacade.MINIMAP = {width = 420, height = 320}
--- Kept between the dialog and the screen's edges, and between the dialog's edges and what it holds.
NavHelpFacade.MARGIN = 20
NavHelpFacade.PADDING = 40
NavHelpFacade.TITLE_HEIGHT = 56
--- The column at the right that holds the buttons.
NavHelpFacade.BUTTONS_WIDTH = 220

--- `value` moved into [-reach, reach]; no reach at all leaves the middle.
local function within(value, reach)
    return math.max(-math.max(reach, 0), math.min(math.max(reach, 0), value))
end

function NavHelpFacade:place(at)
    local panel = self:component("Panel", UiRect)
    local screen = self:component(".", UiRect).extent
    local placed = at ~= nil and at.x > -math.huge and at.y > -math.huge
    local shape = placed and NavHelpFacade.TIP or NavHelpFacade.GUIDE
    local margin = NavHelpFacade.MARGIN
    local height = math.min(shape.height, screen.y - 2 * margin)
    local width
    if placed then
        local side = at.x < 0 and -1 or 1
        width = math.min(shape.width, screen.x / 2 - margin - NavHelpFacade.HERO_CLEAR)
        panel.anchorMin, panel.anchorMax, panel.pivot = {0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}
        local x = side * math.max(side * within(at.x, (screen.x - width) / 2 - margin),
                                  NavHelpFacade.HERO_CLEAR + width / 2)
        local y = within(at.y, (screen.y - height) / 2 - margin)
        if x - width / 2 < NavHelpFacade.MINIMAP.width - screen.x / 2 then
            y = math.min(y, screen.y / 2 - NavHelpFacade.MINIMAP.height - height / 2)
        end
        panel.position = {x, y}
    else
        -- Between the minimap and the right edge, as near the middle as that allows.
        local left, right = NavHelpFacade.MINIMAP.width - screen.x / 2, screen.x / 2 - margin
        width = math.min(shape.width, right - left)
        panel.anchorMin, panel.anchorMax, panel.pivot = {0.5, 1}, {0.5, 1}, {0.5, 1}
        panel.position = {math.max(left + width / 2, math.min(right - width / 2, 0)),
                          -math.min(shape.below, screen.y - height - margin)}
    end
    panel.size = {width, height}
    self:layOutInside(width, height)
end

--- The title in a row of its own at the top left, the text under it, the buttons in the column at the right.
function NavHelpFacade:layOutInside(width, height)
    local padding = NavHelpFacade.PADDING
    local textWidth = width - NavHelpFacade.BUTTONS_WIDTH - padding
    local function pin(path, corner, position, size)
        local rect = self:component(path, UiRect)
        rect.anchorMin, rect.anchorMax, rect.pivot = corner, corner, corner
        rect.position, rect.size = position, size
    end
    local titleTop = padding / 2
    pin("Panel/Title", {0, 1}, {padding, -titleTop}, {textWidth, NavHelpFacade.TITLE_HEIGHT})
    local textTop = titleTop + NavHelpFacade.TITLE_HEIGHT + 8
    pin("Panel/lblText", {0, 1}, {padding, -textTop}, {textWidth, height - textTop - padding / 2})
    pin("Panel/btnNext", {1, 0}, {-padding, padding}, {NavHelpFacade.BUTTONS_WIDTH - padding, 96})
    pin("Panel/btnSkip", {1, 1}, {-padding, -padding}, {NavHelpFacade.BUTTONS_WIDTH - padding, 70})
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
