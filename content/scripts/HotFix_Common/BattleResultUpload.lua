--- Where the battle reports how an offline battle ended. The default game keeps a tally in the preferences, which the
--- main screen shows.
local BattleResultUpload = class("HotFix_Common.BattleResultUpload")

BattleResultUpload.WINS = "Tally.Wins"
BattleResultUpload.LOSSES = "Tally.Losses"

--- Called by the battle with the opponent's id, 1 for a win, both races and 1 for an offline battle.
function BattleResultUpload.Save(opponentId, win, ownRace, opponentRace, offline)
    local key = win == 1 and BattleResultUpload.WINS or BattleResultUpload.LOSSES
    Preferences.SetInt(key, Preferences.GetInt(key) + 1)
    print(string.format("battle over: %s against %d (races %d and %d, %s)", win == 1 and "won" or "lost", opponentId,
        ownRace, opponentRace, offline == 1 and "offline" or "online"))
end

function BattleResultUpload.tally()
    return Preferences.GetInt(BattleResultUpload.WINS), Preferences.GetInt(BattleResultUpload.LOSSES)
end

return BattleResultUpload
