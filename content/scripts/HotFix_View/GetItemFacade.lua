--- The reward screen. The reward request holds the rewards, each `{id = picture number, count = n, name = text}`,
--- and the callback that runs once the screen has closed. Up to five rewards are shown, centred.
local Screen = require "HotFix_View.Screen"

local GetItemFacade = class("HotFix_View.GetItemFacade", Screen)

GetItemFacade.CELLS = 5
GetItemFacade.SPACING = 180

function GetItemFacade:OnOpen()
    local request = GetItemManager.Instance
    local rewards = request.Showlist or {}
    local shown = math.min(#rewards, GetItemFacade.CELLS)
    for i = 1, GetItemFacade.CELLS do
        local cell = "Panel/items/item" .. i
        self:show(cell, i <= shown)
        if i <= shown then
            self:fill(cell, rewards[i], (i - (shown + 1) / 2) * GetItemFacade.SPACING)
        end
    end
    local callback = request.Callback
    self:onClick("Panel/btnOk", function()
        self:close()
        if callback ~= nil then
            callback()
        end
    end)
end

function GetItemFacade:fill(cell, reward, x)
    self:component(cell, UiRect).position = {x, 0}
    self:component(cell .. "/imgIcon", UiImage).picture = SimpleLoader.LoadSprite("image/items/" .. reward.id, ".png")
    self:setText(cell .. "/lblCount", "×" .. (reward.count or 1))
    self:setText(cell .. "/lblName", reward.name or "")
end

return GetItemFacade
