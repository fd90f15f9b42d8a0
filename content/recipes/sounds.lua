--- Sound effects and the two pieces of music.
local synth = require "lib.synth"
local util = require "lib.util"

local function tone(wave, pitch, to, length, volume, at)
    return {wave = wave, pitch = pitch, to = to, length = length, volume = volume, at = at}
end

local function chime(step, volume, notes)
    return util.map(notes, function(note, index)
        return tone("pluck", synth.note(note), nil, step * 4, volume, (index - 1) * step)
    end)
end

local EFFECTS = {
    battle_card_push = {tone("noise", 900, 4000, 0.14, 0.2), tone("sine", 220, 70, 0.2, 0.5, 0.08)},
    battle_card_push_error = chime(0.09, 0.35, {-2, -7}),
    blast = {tone("noise", 2200, 200, 0.5, 0.4), tone("sine", 110, 35, 0.4, 0.4)},
    bolt = {tone("sine", 480, 1100, 0.18, 0.12), tone("noise", 5000, 2000, 0.15, 0.05)},
    btn_clicked = {tone("pluck", 660, 880, 0.08, 0.3)},
    fire = {util.merge(tone("noise", 700, 1800, 0.7, 0.35), {attack = 0.15})},
    frost = chime(0.03, 0.12, {39, 34, 43, 36, 41}),
    heal = chime(0.06, 0.12, {15, 19, 22, 27}),
    hex = {tone("sine", 700, 260, 0.4, 0.14), tone("sine", 740, 250, 0.4, 0.14)},
    hit = {tone("noise", 3500, 900, 0.08, 0.2), tone("sine", 240, 110, 0.09, 0.22)},
    roar = {util.merge(tone("saw", 130, 70, 0.7, 0.2), {attack = 0.1}), tone("noise", 500, 300, 0.7, 0.2)},
    shoot = {tone("noise", 6000, 1500, 0.12, 0.13), tone("pluck", 330, 220, 0.07, 0.1)},
    thud = {tone("sine", 130, 40, 0.28, 0.5), tone("noise", 700, 200, 0.2, 0.25)},
    troop_card_click = chime(0.04, 0.2, {15, 22}),
    zap = {tone("saw", 1500, 120, 0.25, 0.16), tone("noise", 8000, 2500, 0.3, 0.2)},
}

local MINOR, MAJOR = {0, 7, 12, 15}, {0, 7, 12, 16}
local REST = false

--- Each bar has a root, a chord that is played broken, and four notes of melody.
local function piece(beat, bars)
    local tones = {}
    local function play(wave, note, beats, length, volume, attack)
        table.insert(tones, util.merge(tone(wave, synth.note(note), nil, length * beat, volume, beats * beat), {attack = attack}))
    end
    for index, bar in ipairs(bars) do
        local root, chord, melody = table.unpack(bar)
        local start = (index - 1) * 4
        play("sine", root - 12, start, 5, 0.13, 0.05)
        for eighth, step in ipairs {1, 2, 3, 4, 3, 2, 3, 2} do
            play("pluck", root + chord[step], start + (eighth - 1) / 2, 1.4, 0.04)
        end
        for quarter, note in ipairs(melody) do
            if note then
                play("sine", note + 12, start + quarter - 1, 2.4, 0.075, 0.03)
            end
        end
    end
    return synth.render(tones, #bars * 4 * beat)
end

local files = {
    ["Res/music/bgm/main.wav"] = piece(0.6, {
        {0, MINOR, {7, REST, 3, 5}}, {-4, MAJOR, {8, REST, 7, 3}}, {-9, MAJOR, {7, 10, 7, 3}}, {-2, MAJOR, {5, REST, REST, 2}},
        {0, MINOR, {3, 7, 12, REST}}, {-4, MAJOR, {12, 10, 8, REST}}, {-7, MINOR, {5, 8, 7, 5}}, {-5, MINOR, {2, REST, REST, REST}},
    }),
    ["Res/music/bgm/splash.wav"] = piece(0.8, {
        {-9, MAJOR, {3, REST, 7, 10}}, {-4, MAJOR, {12, REST, 8, REST}}, {0, MINOR, {7, REST, 3, 7}}, {-2, MAJOR, {5, REST, 2, REST}},
    }),
}
for name, tones in pairs(EFFECTS) do
    files["Res/music/effects/" .. name .. ".wav"] = synth.render(tones)
end

return files
