--- The main screen: a card for each battle, the recorded battles, and the search for an online opponent.
local BattleResultUpload = require "HotFix_Common.BattleResultUpload"
local Battles = require "HotFix_Common.Battles"
local Flow = require "HotFix_Common.Flow"
local HeartBeatFacade = require "HotFix_View.HeartBeatFacade"
local Modes = require "HotFix_Common.Modes"
local Online = require "HotFix_Common.Online"
local Screen = require "HotFix_View.Screen"
local Ui = require "HotFix_Common.Ui"

local MainFacade = class("HotFix_View.MainFacade", Screen)

--- In the order of the cards, four to a row. `key` names the mode in modes.json, and the card "btn" .. `button`; the
--- `beginner` blurb stands for the other while the mode's computer players are beginners.
MainFacade.MODES = {
    {key = "tutorial", button = "Tutorial", title = "Tutorial", blurb = "Learn to lead your hero and play cards."},
    {key = "standard", button = "Standard", title = "Standard",
     blurb = "One against one. The enemy hero falls: you win. Yours falls: you lose.",
     beginner = "Bring the enemy hero down before yours falls. Until your first win, the computer goes easy."},
    {key = "speed", button = "Speed", title = "Speed",
     blurb = "Quicker energy and cards. Bring the enemy hero down within seven minutes, or both lose."},
    {key = "defence", button = "Defence", title = "Tower defence",
     blurb = "Hold out for five minutes against the waves. Your hero falls: you lose."},
    {key = "pick", button = "Pick", title = "Pick",
     blurb = "Your cards come from the chests. The enemy hero falls: you win. Yours falls: you lose."},
    {key = "face", button = "Face", title = "Face to face",
     blurb = "Keep your crystal standing for five minutes against the waves."},
    {key = "team", button = "Team", title = "Team battle",
     blurb = "Three against three: bring down the enemy crystal before they bring down yours."},
    {key = "online", button = "Online", title = "Online",
     blurb = "One against one with another player, met through the hall."},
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
    local gentle = mode.beginner ~= nil and Modes.beginner(mode.key) ~= nil
    Ui.setText(card, "Blurb", gentle and mode.beginner or mode.blurb)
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

--- Shrinks the cards to the screen's width where a narrow screen has less room than four of them need.
function MainFacade:fitCards()
    local panel = self:find("pnlModes")
    local needed = MainFacade.COLUMNS * MainFacade.SPACING[1]
    local fit = math.min(1, panel:GetComponent(UiRect).extent.x / needed)
    panel.transform.localScale = {fit, fit, 1}
end

--- Slowly turns the cards' signs, so that the screen lives.
function MainFacade:OnUpdate()
    self:fitCards()
    self.swing = (self.swing or 0) + Time.deltaTime
    local angle = math.sin(self.swing * 1.5) * 6
    for _, mode in ipairs(MainFacade.MODES) do
        self:find("pnlModes/btn" .. mode.button .. "/Icon").transform.localEulerAngles = {0, 0, angle}
    end
end

function MainFacade:OnClose()
    Online.stop()
end
