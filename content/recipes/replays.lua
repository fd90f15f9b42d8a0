--- Res/Replays/standard.bytes: the recorded battle that ships with the game, a serialized GameInitPacket. Both sides
--- are computer players, which decide the same way in every replay, so the recording needs only empty frames.
local modes = require "modes"

local STANDARD = modes["Res/Json/modes.json"].modes.standard
local SHARED = modes["Res/Json/modes.json"].player
local DECKS = modes["Res/Json/modes.json"].decks
--- Logic frames of 273/4096 s: a little over ten minutes, more than a battle lasts.
local FRAMES = 9600
local SEED = 20261229

local function varint(number)
    local bytes = {}
    repeat
        local low = number & 0x7f
        number = number >> 7
        bytes[#bytes + 1] = string.char(number ~= 0 and (low | 0x80) or low)
    until number == 0
    return table.concat(bytes)
end

--- One field of a message: a number, or bytes (a text or a message already encoded).
local function field(number, value)
    if type(value) == "number" then
        return varint(number << 3) .. varint(value)
    end
    return varint((number << 3) | 2) .. varint(#value) .. value
end

local function message(fields)
    local parts = {}
    for _, entry in ipairs(fields) do
        parts[#parts + 1] = field(entry[1], entry[2])
    end
    return table.concat(parts)
end

local function player(id, race)
    local fields = {
        {1, id}, {2, "Computer " .. id}, {3, tostring(race)}, {4, SHARED.frame}, {5, race}, {6, id}, {7, id}, {8, 1},
        {12, SHARED.arenaLadder}, {14, SHARED.raceLevel}, {16, SHARED.cardAddFreq}, {19, SHARED.aiTime},
    }
    for _, card in ipairs(DECKS[race]) do
        fields[#fields + 1] = {17, message({{1, card}, {2, 1}})}
    end
    return message(fields)
end

local fields = {
    {1, player(1, 1)}, {1, player(2, 2)}, {2, STANDARD.gameType}, {3, SEED},
    {5, string.char(table.unpack(STANDARD.arsenals))}, {7, STANDARD.mapInfo.MapId},
}
for frame = 1, FRAMES do
    fields[#fields + 1] = {10, message({{1, frame}})}
end

return {["Res/Replays/standard.bytes"] = message(fields)}
