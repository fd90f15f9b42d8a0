--- Entering battles: against computer players, from a recording, or online through the hall. Every way ends in the
--- battle scene with a load screen over it; the battle closes the load screen when it starts.
local Modes = require "HotFix_Common.Modes"

local Battles = {}

Battles.SCENE = "BattleScene"
--- Where a replay's close button returns to, over the main screen.
Battles.REPLAY_LIST = "BattleLogScene"

local ROOM_SINGLE = 1

--- The tables of the simulation and the computer player, and the server's configuration, once per process.
function Battles.loadTables()
    for _, manager in ipairs({CardManager.Instance, UnitManager.Instance, AIManager.Instance}) do
        if not manager.Inited and not manager:Init() then
            error("the tables of " .. tostring(manager) .. " do not load")
        end
    end
    VictoryManager.Instance:Init()
    ConfigDataUtils.Instance:setData(Json.Write(Modes.config()))
end

--- The kind of the battle last entered, for the screens that follow it: a key of modes.json, "online" or "replay".
Battles.kind = nil

--- Replaces the present scene by the battle scene, then lays `loadScreen` over it.
function Battles.enter(loadScreen, kind)
    Battles.kind = kind
    SimpleLoader.LoadScene(Battles.SCENE)
    SimpleLoader.LoadScene(loadScreen, true)
end

local function loadScreenFor(gameType, online)
    if gameType ~= ROOM_SINGLE then
        return "Battle3V3LoadScene"
    end
    return online and "Battle1V1LoadScene" or "BattleLoadScene"
end

--- A battle of the mode named `key` of modes.json against computer players.
function Battles.startOffline(key)
    local mode = Modes.get(key)
    UDPManager.g_gameMatchedPacket = nil
    UDPManager.Instance:Init(Modes.LOCAL_PLAYER, Modes.initPacket(mode, Modes.beginner(key)), Modes.mapInfo(mode))
    Battles.enter(loadScreenFor(mode.gameType, false), key)
end

--- The mode whose map and room type a recorded or matched battle has; the standard battle when none has. Modes can
--- share both (the standard and the speed battle are fought on map 0 of a single room), and the order of a table's keys
--- differs from one process to the next: the standard battle is asked first and the others by name, so that a
--- recording replays on the same map every time.
local function modeOf(packet)
    local modes = Modes.data().modes
    local keys = {}
    for key in pairs(modes) do
        if key ~= "standard" then
            table.insert(keys, key)
        end
    end
    table.sort(keys)
    table.insert(keys, 1, "standard")
    for _, key in ipairs(keys) do
        local mode = modes[key]
        if mode ~= nil and mode.mapInfo.MapId == packet.Map and (mode.gameType or ROOM_SINGLE) == packet.GameType then
            return mode
        end
    end
    return Modes.get("standard")
end

--- Plays the bytes of a recorded `GameInitPacket`.
function Battles.replay(bytes)
    local packet = GameInitPacket.Parser.ParseFrom(bytes)
    Preferences.SetString("BattleLogScene", Battles.REPLAY_LIST)
    UDPManager.g_gameMatchedPacket = nil
    UDPManager.Instance:Init(0, packet, Modes.mapInfo(modeOf(packet)))
    Battles.enter(loadScreenFor(packet.GameType, false), "replay")
end

return Battles
