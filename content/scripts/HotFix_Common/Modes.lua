--- The battles that the default game offers without a server, as "Res/Json/modes.json" describes them, and the
--- packets and map descriptions that start them.
local BattleResultUpload = require "HotFix_Common.BattleResultUpload"

local Modes = {}

Modes.LOCAL_PLAYER = 1
Modes.LOCAL_RACE = 1

local ROOM_SINGLE = 1

local cached

--- The whole of modes.json: `config`, `player`, `decks` and `modes`.
function Modes.data()
    if cached == nil then
        local text = SimpleLoader.LoadText("Json/modes.json")
        if text == nil then
            error("the game has no Json/modes.json")
        end
        cached = Json.Parse(text)
    end
    return cached
end

function Modes.get(key)
    local mode = Modes.data().modes[key]
    if mode == nil then
        error("there is no battle mode " .. tostring(key))
    end
    return mode
end

--- The server's configuration for offline battles, with the clock of this device.
function Modes.config()
    local config = {}
    for key, value in pairs(Modes.data().config) do
        config[key] = value
    end
    config.fix_time = os.time()
    return config
end

local function timedList(class, entries, field)
    local made = class.new()
    made.time = Fix64.FromLong(entries.time)
    made.incTime = Fix64.FromLong(entries.incTime)
    local list = {}
    for _, pair in ipairs(entries.List) do
        local entry = field == "UnitId" and MapRespawnUnit.new() or MapCard.new()
        entry[field] = pair[1]
        entry.Level = pair[2]
        table.insert(list, entry)
    end
    made.List = list
    return made
end

--- A fresh map description: the map uses its schedules up as the battle runs.
function Modes.mapInfo(mode)
    local described = mode.mapInfo
    local info = MapInfo.new()
    info.MapId = described.MapId
    info.MapSkin = described.MapSkin
    info.Catalog = described.Catalog
    if described.victory ~= nil then
        info.victory = MapVictoryCondition.new(described.victory)
    end
    local schedules = {
        {"RespawnList1", MapRespawnList, "UnitId"}, {"RespawnList2", MapRespawnList, "UnitId"},
        {"CardList1", MapCardList, "CardId"}, {"CardList2", MapCardList, "CardId"},
    }
    for _, schedule in ipairs(schedules) do
        local name, class, field = schedule[1], schedule[2], schedule[3]
        local list = {}
        for _, entries in ipairs(described[name] or {}) do
            table.insert(list, timedList(class, entries, field))
        end
        if #list > 0 then
            info[name] = list
        end
    end
    return info
end

--- What the computer players of the mode named `key` are given as beginners, while the player has won none of its
--- battles; nothing once a battle of it is won, or for a mode without beginners.
function Modes.beginner(key)
    local mode = Modes.get(key)
    if mode.beginner == nil or BattleResultUpload.winsOf(key) > 0 then
        return nil
    end
    return mode.beginner
end

local function playerPacket(mode, id, team, race, computer, beginner)
    local shared = Modes.data().player
    local easy = computer and beginner or {}
    local player = PlayerPacket.new()
    player.PlayerId = id
    player.NickName = computer and ("Computer " .. id) or "You"
    player.Team = team
    player.Base = team
    player.Race = race
    -- Each race has its hero's portrait.
    player.Avatar = tostring(race)
    player.AiOpen = computer and 1 or 0
    player.AiTime = (mode.player and mode.player.aiTime) or shared.aiTime
    player.ArenaLadder = easy.arenaLadder or shared.arenaLadder
    player.RaceLevel = shared.raceLevel
    player.Frame = shared.frame
    player.CardAddFreq = (mode.player and mode.player.cardAddFreq) or shared.cardAddFreq
    player.EnergyFreq = easy.energyFreq or (mode.player and mode.player.energyFreq) or 0
    if easy.unitEffects ~= nil then
        player.UnitEffects = easy.unitEffects
    end
    if mode.decks then
        for _, cardId in ipairs(Modes.data().decks[race]) do
            local card = CardPacket.new()
            card.CardId = cardId
            card.Level = 1
            player.Cards:Add(card)
        end
    end
    return player
end

--- The packet of an offline battle of `mode`: the local player first, then computer players, team by team, given
--- `beginner` when there is one. Races go round the three, starting with the local player's.
function Modes.initPacket(mode, beginner)
    local packet = GameInitPacket.new()
    packet.GameType = mode.gameType or ROOM_SINGLE
    packet.Map = mode.mapInfo.MapId
    packet.Randomseed = os.time()
    packet.Buildings = string.char(table.unpack(mode.arsenals or {}))
    local id = 0
    for team, count in ipairs(mode.teams) do
        for _ = 1, count do
            id = id + 1
            local race = (Modes.LOCAL_RACE + id - 2) % 3 + 1
            packet.Players:Add(playerPacket(mode, id, team, race, id ~= Modes.LOCAL_PLAYER, beginner))
        end
    end
    return packet
end

return Modes
