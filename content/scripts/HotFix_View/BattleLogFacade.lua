--- The recorded battles that ship with the game, over the main screen.
local Battles = require "HotFix_Common.Battles"
local Screen = require "HotFix_View.Screen"

local BattleLogFacade = class("HotFix_View.BattleLogFacade", Screen)

--- Below "Res/".
BattleLogFacade.RECORDING = "Replays/standard.bytes"

function BattleLogFacade:OnOpen()
    self:setText("Panel/lblText", "A standard battle between two computer players, recorded on this map.")
    self:onClick("Panel/btnOk", function()
        local bytes = SimpleLoader.LoadText(BattleLogFacade.RECORDING)
        if bytes == nil then
            self:setText("Panel/lblText", "The recording is missing.")
            return
        end
        self:close()
        Battles.replay(bytes)
    end)
    self:onClick("Panel/btnCancel", function() self:close() end)
end
