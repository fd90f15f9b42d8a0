--- A very small synthesiser that writes WAV files.
local util = require "lib.util"

local synth = {}
local RATE = 22050
local TAU = 2 * math.pi

local WAVES = {
    sine = function(phase) return math.sin(TAU * phase) end,
    pluck = function(phase) return 0.7 * math.sin(TAU * phase) + 0.22 * math.sin(2 * TAU * phase) + 0.08 * math.sin(3 * TAU * phase) end,
    saw = function(phase) return 2 * (phase % 1) - 1 end,
}

--- Noise that glides to a new random level once a period, so that it has a pitch like the other waves.
local function newNoise()
    local random, period, from, to = util.random(7), 0, 0, 0
    return function(phase)
        if phase // 1 ~= period then
            period, from, to = phase // 1, to, random(-1, 1)
        end
        return from + (to - from) * (phase % 1)
    end
end

--- A tone has a `wave`, glides from `pitch` to `to` (hertz), starts `at` a time and dies away within `length`.
local function mix(samples, tone)
    local wave = tone.wave == "noise" and newNoise() or WAVES[tone.wave]
    local first, count = math.floor((tone.at or 0) * RATE), math.floor(tone.length * RATE)
    local attack, glide = (tone.attack or 0.004) * RATE, (tone.to or tone.pitch) / tone.pitch
    local phase = 0
    for i = 0, count - 1 do
        local progress = i / count
        phase = phase + tone.pitch * glide ^ progress / RATE
        -- What rings past the end goes on at the start, which closes a loop without a seam.
        local index = (first + i) % #samples + 1
        samples[index] = samples[index] + tone.volume * math.min(1, i / attack) * (1 - progress) ^ 2 * wave(phase)
    end
end

local function encode(samples)
    local data = table.concat(util.map(samples, function(sample)
        return string.pack("<i2", math.floor(math.max(-1, math.min(1, sample)) * 32767))
    end))
    local format = string.pack("<I2I2I4I4I2I2", 1, 1, RATE, RATE * 2, 2, 16)
    return string.pack("<c4s4", "RIFF", "WAVE" .. string.pack("<c4s4c4s4", "fmt ", format, "data", data))
end

--- The WAV file of some tones: as long as they are, or a loop of `seconds`.
function synth.render(tones, seconds)
    local length = 0
    for _, tone in ipairs(tones) do
        length = math.max(length, (tone.at or 0) + tone.length)
    end
    local samples = {}
    for i = 1, math.ceil((seconds or length) * RATE) do
        samples[i] = 0
    end
    for _, tone in ipairs(tones) do
        mix(samples, tone)
    end
    return encode(samples)
end

--- The pitch that lies some semitones above the A below middle C.
function synth.note(semitones)
    return 220 * 2 ^ (semitones / 12)
end

return synth
