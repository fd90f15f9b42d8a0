--- The three load screens. Each registers the mediator that the battle reports its loading progress to, names the
--- players of both sides, and goes when the battle tells it to close.
local Screen = require "HotFix_View.Screen"

local LoadScreen = class("HotFix_View.LoadScreen", Screen)

LoadScreen.TIPS = {
    "Drag a card onto the field to play it; the ring shows where it may go.",
    "Soldier cards dropped on a neutral arsenal tower make the tower fight for you.",
    "Energy fills over time: cheap cards early keep the enemy busy.",
    "In a duel a fallen hero does not come back: the battle is lost. Keep yours behind your troops.",
}

function LoadScreen:handlers()
    local name = self.MEDIATOR
    return {
        [name .. ".GAME_INIT_PROGRESS"] = function(progress)
            local percent = progress.Players:Get(0).Progress
            MainThread.Post(function() self.target = percent end)
        end,
        [name .. ".CLOSE"] = function()
            MainThread.Post(function()
                if not self.closed then
                    print("the battle begins")
                end
                self:close()
            end)
        end,
        -- An online battle's packet comes from the battle server after the screen has opened.
        UDP_ENTER_GAME = function()
            MainThread.Post(function() self:listPlayers() end)
        end,
    }
end

function LoadScreen:OnOpen()
    self.target = 0
    self.shown = 0
    self:setText("lblTip", LoadScreen.TIPS[math.random(#LoadScreen.TIPS)])
    self:listPlayers()
end

--- The local player's team on the left, the other on the right.
function LoadScreen:listPlayers()
    local packet = UDPManager.Instance.gameInitPacket
    if packet == nil then
        return
    end
    local localTeam = 1
    for index = 0, packet.Players.Count - 1 do
        local player = packet.Players:Get(index)
        if player.PlayerId == UDPManager.Instance.PlayerId then
            localTeam = player.Team
        end
    end
    local sides = {{}, {}}
    for index = 0, packet.Players.Count - 1 do
        local player = packet.Players:Get(index)
        local name = player.PlayerId == UDPManager.Instance.PlayerId and "You" or player.NickName
        table.insert(sides[player.Team == localTeam and 1 or 2], name)
    end
    self:setText("Left/lblNames", table.concat(sides[1], "\n"))
    self:setText("Right/lblNames", #sides[2] > 0 and table.concat(sides[2], "\n") or "The map itself")
end

--- Moves the bar smoothly towards the progress last reported.
function LoadScreen:OnUpdate()
    self.shown = self.shown + (self.target - self.shown) * math.min(1, Time.deltaTime * 8)
    self:component("Progress/Fill", UiImage).fillAmount = self.shown / 100
    self:setText("lblProgress", string.format("%d%%", math.floor(self.shown + 0.5)))
end

local BattleLoadFacade = class("HotFix_View.BattleLoadFacade", LoadScreen)
BattleLoadFacade.MEDIATOR = "BattleLoadMediator"

local Battle1V1LoadFacade = class("HotFix_View.Battle1V1LoadFacade", LoadScreen)
Battle1V1LoadFacade.MEDIATOR = "Battle1V1LoadMediator"

local Battle3V3LoadFacade = class("HotFix_View.Battle3V3LoadFacade", LoadScreen)
Battle3V3LoadFacade.MEDIATOR = "Battle3V3LoadMediator"

return LoadScreen
