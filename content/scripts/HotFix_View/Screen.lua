--- The base of the default game's screens. A screen's host makes it with the screen's root object; the screen then
--- lays itself out in `OnOpen` and lets go in `OnClose`. Subclasses name their mediator in `MEDIATOR` when native
--- code looks for it, and get it registered with the handlers that `handlers` returns.
local ScreenMediator = require "HotFix_Common.ScreenMediator"
local Ui = require "HotFix_Common.Ui"

local Screen = class("HotFix_View.Screen", Facade)

function Screen:ctor(root)
    self.root = root
    Ui.fitCanvas(root)
    if self.MEDIATOR ~= nil then
        ScreenMediator.open(self.MEDIATOR, self:handlers())
    end
    self:OnOpen()
end

function Screen:OnRemove()
    if self.MEDIATOR ~= nil then
        Notifications.RemoveMediator(self.MEDIATOR)
    end
    self:OnClose()
end

function Screen:handlers() return {} end
function Screen:OnOpen() end
function Screen:OnClose() end

function Screen:find(path) return Ui.find(self.root, path) end
function Screen:component(path, class) return Ui.component(self.root, path, class) end
function Screen:setText(path, text) Ui.setText(self.root, path, text) end
function Screen:onClick(path, action) Ui.onClick(self.root, path, action) end
function Screen:show(path, shown) Ui.show(self.root, path, shown) end

--- Takes the screen away; its host then removes it. Asking again, as the battle does on every tick until the screen's
--- mediator is gone, changes nothing.
function Screen:close()
    if self.closed then return end
    self.closed = true
    self.root:Destroy()
end

return Screen
