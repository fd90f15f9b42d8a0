--- The battle's card help: the cards of the local player's deck with their cost and what they do.
local Ui = require "HotFix_Common.Ui"

local AdventureCardHelpMediator = class("HotFix_View.AdventureCardHelpMediator", Mediator)

AdventureCardHelpMediator.NAME = "AdventureCardHelpMediator"
--- What the help says in a battle that brings no deck and hands out its cards as it goes.
AdventureCardHelpMediator.NO_DECK = "You brought no deck to this battle: its cards are handed out as it goes."

function AdventureCardHelpMediator:ctor(dialog, _)
    self.dialog = dialog
    local lines = AdventureCardHelpMediator.deckLines()
    if #lines == 0 then
        lines = {AdventureCardHelpMediator.NO_DECK}
    end
    Ui.setText(dialog, "Panel/lblCards", table.concat(lines, "\n"))
    Ui.onClick(dialog, "Panel/btnClose", function()
        Notifications.RemoveMediator(AdventureCardHelpMediator.NAME)
        dialog:Destroy()
    end)
end

function AdventureCardHelpMediator:name()
    return AdventureCardHelpMediator.NAME
end

function AdventureCardHelpMediator.deckLines()
    local lines = {}
    local packet = UDPManager.Instance.gameInitPacket
    if packet == nil then
        return lines
    end
    local seen = {}
    for index = 0, packet.Players.Count - 1 do
        local player = packet.Players:Get(index)
        if player.PlayerId == UDPManager.Instance.PlayerId then
            for card = 0, player.Cards.Count - 1 do
                local id = player.Cards:Get(card).CardId
                local known = CardManager.Instance:getCardById(id)
                if known ~= nil and not seen[id] then
                    seen[id] = true
                    table.insert(lines, string.format("<b>%s</b> (%d): %s", known.cardName, known.cardEnergy,
                        known.cardDescription))
                end
            end
        end
    end
    return lines
end

return AdventureCardHelpMediator
