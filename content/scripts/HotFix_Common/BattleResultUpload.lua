--- Where the battle reports how a battle ended, for a server to keep. The default game has none and writes the report to
--- the log; the tally that the main screen shows is kept by the result screens, one for each result the player sees.
local BattleResultUpload = class("HotFix_Common.BattleResultUpload")

BattleResultUpload.WINS = "Tally.Wins"
BattleResultUpload.LOSSES = "Tally.Losses"

--- Called by the battle with the opponent's id, 1 for a win, both races and 1 for an offline battle.
function BattleResultUpload.Save(opponentId, win, ownRace, opponentRace, offline)
    print(string.format("battle over: %s against %d (races %d and %d, %s)", win == 1 and "won" or "lost", opponentId,
        ownRace, opponentRace, offline == 1 and "offline" or "online"))
end

local function add(key)
    Preferences.SetInt(key, Preferences.GetInt(key) + 1)
end

local function winsKey(kind)
    return BattleResultUpload.WINS .. "." .. kind
end

--- Counts one more battle won, or lost; a win also among those of its `kind`, a key of modes.json or "online".
function BattleResultUpload.count(won, kind)
    add(won and BattleResultUpload.WINS or BattleResultUpload.LOSSES)
    if won and kind ~= nil then
        add(winsKey(kind))
    end
end

--- The battles of `kind` won.
function BattleResultUpload.winsOf(kind)
    return Preferences.GetInt(winsKey(kind))
end

function BattleResultUpload.tally()
    return Preferences.GetInt(BattleResultUpload.WINS), Preferences.GetInt(BattleResultUpload.LOSSES)
end

return BattleResultUpload
