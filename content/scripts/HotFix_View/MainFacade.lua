--- The main screen: a card for each battle, the recorded battles, and the search for an online opponent.
local BattleResultUpload = require "HotFix_Common.BattleResultUpload"
local Battles = require "HotFix_Common.Battles"
local Flow = require "HotFix_Common.Flow"
local HeartBeatFacade = require "HotFix_View.HeartBeatFacade"
local Online = require "HotFix_Common.Online"
local Screen = require "HotFix_View.Screen"
local Ui = require "HotFix_Common.Ui"

local MainFacade = class("HotFix_View.MainFacade", Screen)

--- In the order of the cards, four to a row. `key` names the mode in modes.json, and the card "btn" .. `button`.
MainFacade.MODES = {
    {key = "tutorial", button = "Tutorial", title = "Tutorial", blurb = "Learn to lead your hero and play cards."},
    {key = "standard", button = "Standard", title = "Standard", blurb = "One against one: bring down the enemy base."},
    {key = "speed", button = "Speed", title = "Speed", blurb = "Quicker energy and cards; the clock decides."},
    {key = "defence", button = "Defence", title = "Tower defence", blurb = "Hold out against seven waves."},
    {key = "pick", button = "Pick", title = "Pick", blurb = "Fight with the cards the map hands out."},
    {key = "face", button = "Face", title = "Face to face", blurb = "Both sides get cards and troops on a clock."},
    {key = "team", button = "Team", title = "Team battle", blurb = "Three against three, with computer allies."},
    {key = "online", button = "Online", title = "Online", blurb = "Meet another player through the hall."},
}
MainFacade.CARD = "Prefabs/UI/ModeCard"
MainFacade.COLUMNS = 4
MainFacade.SPACING = {440, 350}
MainFacade.MUSIC = "music/bgm/main.wav"

function MainFacade:OnOpen()
    for index, mode in ipairs(MainFacade.MODES) do
        self:addCard(index, mode)
    end
    self:onClick("btnReplay", function()
        SimpleLoader.LoadSceneAsync(Battles.REPLAY_LIST, true, nil)
    end)
    self:onClick("pnlOnline/Panel/btnCancel", function() self:stopOnline() end)
    local wins, losses = BattleResultUpload.tally()
    self:setText("lblTally", string.format("Won %d · Lost %d · %d min played", wins, losses,
        HeartBeatFacade.minutesPlayed()))
    if Flow.onlineRequested then
        Flow.onlineRequested = false
        self:play("online")
    end
end

function MainFacade:addCard(index, mode)
    local card = Ui.instantiate(MainFacade.CARD, self:find("pnlModes"))
    card.name = "btn" .. mode.button
    local column = (index - 1) % MainFacade.COLUMNS
    local row = (index - 1) // MainFacade.COLUMNS
    card:GetComponent(UiRect).position = {
        (column - (MainFacade.COLUMNS - 1) / 2) * MainFacade.SPACING[1], (0.5 - row) * MainFacade.SPACING[2],
    }
    Ui.setText(card, "Title", mode.title)
    Ui.setText(card, "Blurb", mode.blurb)
    Ui.setPicture(card, "Icon", "Images/ui/icon_" .. mode.key .. ".png")
    Ui.onClick(card, ".", function() self:play(mode.key) end)
end

function MainFacade:play(key)
    if key == "online" then
        self:show("pnlOnline", true)
        Online.start(function(status)
            print(status)
            self:setText("pnlOnline/Panel/lblStatus", status)
        end)
    else
        Battles.startOffline(key)
    end
end

function MainFacade:stopOnline()
    Online.stop()
    self:show("pnlOnline", false)
end

--- Slowly turns the cards' signs, so that the screen lives.
function MainFacade:OnUpdate()
    self.swing = (self.swing or 0) + Time.deltaTime
    local angle = math.sin(self.swing * 1.5) * 6
    for _, mode in ipairs(MainFacade.MODES) do
        self:find("pnlModes/btn" .. mode.button .. "/Icon").transform.localEulerAngles = {0, 0, angle}
    end
end

function MainFacade:OnClose()
    Online.stop()
end
