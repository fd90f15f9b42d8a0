--- The ends of battles: won or lost over the battle, the team result and the replay's result in its place. Each
--- registers the mediator whose presence keeps the battle from opening it twice.
local BattleResultUpload = require "HotFix_Common.BattleResultUpload"
local Battles = require "HotFix_Common.Battles"
local Flow = require "HotFix_Common.Flow"
local Screen = require "HotFix_View.Screen"

local ResultScreen = class("HotFix_View.ResultScreen", Screen)

--- Says over the table how the battle ended, and fills it with the result's rows, named after the players of the
--- battle's packet.
function ResultScreen:showScores()
    local result = UDPManager.Instance.GameResult
    local packet = UDPManager.Instance.gameInitPacket
    local names = {}
    if packet ~= nil then
        for index = 0, packet.Players.Count - 1 do
            local player = packet.Players:Get(index)
            names[player.PlayerId] = player.PlayerId == UDPManager.Instance.PlayerId and "You" or player.NickName
        end
    end
    local columns = {colName = {"Player"}, colResult = {""}, colKills = {"Kills"}, colDeaths = {"Deaths"},
                     colTowers = {"Towers"}}
    if result ~= nil then
        for index = 0, result.Scores.Count - 1 do
            local score = result.Scores:Get(index)
            table.insert(columns.colName, names[score.PlayerId] or ResultScreen.MAP_SIDE)
            table.insert(columns.colResult, score.Win == 1 and "Won" or "Lost")
            table.insert(columns.colKills, tostring(score.KillTimes))
            table.insert(columns.colDeaths, tostring(score.DieTimes))
            table.insert(columns.colTowers, tostring(score.DestroyTowerTimes))
        end
    end
    if #columns.colName == 1 then
        columns = {colName = {}, colResult = {}, colKills = {}, colDeaths = {}, colTowers = {}}
    end
    self:setText("Panel/Title", self:whatHappened())
    for column, lines in pairs(columns) do
        self:setText("Panel/" .. column, table.concat(lines, "\n"))
    end
end

--- Whether the local player's row says won.
function ResultScreen:localWon()
    local score = UDPManager.Instance:GetPlayerScore(UDPManager.Instance.PlayerId)
    return score ~= nil and score.Win == 1
end

ResultScreen.POP_SECONDS = 0.4
--- The name of a side that no player of the battle's packet holds: the computer opponent that a map makes itself.
ResultScreen.MAP_SIDE = "Computer"

--- How each kind of battle is won and lost, in the table's title.
ResultScreen.WON = {
    standard = "You won: the enemy hero fell.",
    speed = "You won: the enemy hero fell within the seven minutes.",
    defence = "You won: you held out against the waves.",
    pick = "You won: the enemy hero fell.",
    face = "You won: your crystal stood to the end.",
    team = "Your team won: the enemy crystal fell.",
    online = "You won: the enemy hero fell.",
}
ResultScreen.LOST = {
    standard = "You lost: your hero fell.",
    speed = "You lost: your hero fell, or the seven minutes ran out.",
    defence = "You lost: your hero fell to the waves.",
    pick = "You lost: your hero fell.",
    face = "You lost: your crystal fell.",
    team = "Your team lost: your crystal fell.",
    online = "You lost: your hero fell.",
}
ResultScreen.SURRENDERED = "You surrendered: the battle counts as lost."

--- The table's title: how the battle ended.
function ResultScreen:whatHappened()
    local kind = Battles.kind or "standard"
    if UDPManager.Instance.GameResult == nil then
        return ResultScreen.SURRENDERED
    end
    return (self:localWon() and ResultScreen.WON or ResultScreen.LOST)[kind] or ""
end

function ResultScreen:OnOpen()
    print("the battle's result: " .. self:verdict())
    self:setText("lblVerdict", self:verdict())
    local verdict = self:find("lblVerdict").transform
    verdict.localScale = {0.3, 0.3, 1}
    Tweens.Scale(verdict, {1, 1, 1}, ResultScreen.POP_SECONDS):SetEase("OutBack")
    self:showScores()
    local won = self:counts()
    if won ~= nil then
        BattleResultUpload.count(won, Battles.kind)
    end
    self:onClick("btnClose", function() self:leave() end)
end

--- Whether the tally counts this result as won or lost; nothing for a result that is no battle of the player's.
function ResultScreen:counts() return nil end

function ResultScreen:leave()
    Flow.toMainScreen()
end

--- The win scene closes the tutorial too, whether it was played through or left: that is no battle won.
local BattleWinFacade = class("HotFix_View.BattleWinFacade", ResultScreen)
BattleWinFacade.MEDIATOR = "BattleWinMediator"
BattleWinFacade.TUTORIAL_OVER = "The tutorial is over. A standard battle is the next step."
local function inTutorial() return Battles.kind == "tutorial" end
function BattleWinFacade:verdict() return inTutorial() and "Tutorial over" or "Victory!" end
function BattleWinFacade:whatHappened()
    return inTutorial() and BattleWinFacade.TUTORIAL_OVER or ResultScreen.whatHappened(self)
end
function BattleWinFacade:counts()
    if inTutorial() then
        return nil
    end
    return true
end

local BattleLoseFacade = class("HotFix_View.BattleLoseFacade", ResultScreen)
BattleLoseFacade.MEDIATOR = "BattleLoseMediator"
function BattleLoseFacade:verdict() return "Defeat" end
function BattleLoseFacade:counts() return false end
function BattleLoseFacade:OnOpen()
    ResultScreen.OnOpen(self)
    self:component("lblVerdict", UiText).color = "#ff9a8a"
end

local Battle3V3ResultFacade = class("HotFix_View.Battle3V3ResultFacade", ResultScreen)
Battle3V3ResultFacade.MEDIATOR = "Battle3V3ResultMediator"
function Battle3V3ResultFacade:verdict() return self:localWon() and "Your team won!" or "Your team lost" end
function Battle3V3ResultFacade:counts() return self:localWon() end

--- A replay's result returns to the list of recordings over the main screen, as the replay's close button does.
local BattleLogResultFacade = class("HotFix_View.BattleLogResultFacade", ResultScreen)
BattleLogResultFacade.MEDIATOR = "BattleLogResultMediator"
--- A recording holds the battle's frames, not the server's result: the battle played back tells whose troop stood
--- and whose fell.
local function namesOf(players)
    local names = {}
    for _, name in ipairs(players) do
        table.insert(names, name ~= "" and name or ResultScreen.MAP_SIDE)
    end
    return names
end
function BattleLogResultFacade:verdict()
    local winners = namesOf(RecordedBattle.Winners)
    return #winners > 0 and table.concat(winners, " and ") .. " won" or "No winner"
end
function BattleLogResultFacade:whatHappened()
    local winners = namesOf(RecordedBattle.Winners)
    if #winners == 0 then
        return "The recording ends with every side still standing."
    end
    return "End of the recording: " .. table.concat(winners, " and ") .. " won, " ..
        table.concat(namesOf(RecordedBattle.Losers), " and ") .. " fell."
end
--- Each recorded player's row says won or lost; the recording keeps no tally of kills and towers.
function BattleLogResultFacade:showScores()
    self:setText("Panel/Title", self:whatHappened())
    local columns = {colName = {"Player"}, colResult = {""}}
    for _, side in ipairs({{RecordedBattle.Winners, "Won"}, {RecordedBattle.Losers, "Lost"}}) do
        for _, name in ipairs(namesOf(side[1])) do
            table.insert(columns.colName, name)
            table.insert(columns.colResult, side[2])
        end
    end
    if #columns.colName == 1 then
        columns = {colName = {}, colResult = {}}
    end
    for _, column in ipairs({"colName", "colResult"}) do
        self:setText("Panel/" .. column, table.concat(columns[column], "\n"))
    end
    for _, column in ipairs({"colKills", "colDeaths", "colTowers"}) do
        self:setText("Panel/" .. column, "")
    end
end
function BattleLogResultFacade:leave()
    Flow.toMainScreen()
    SimpleLoader.LoadScene(Preferences.GetString("BattleLogScene"), true)
end

return ResultScreen
