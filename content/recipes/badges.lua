--- The numbers on a card: its energy on a blue gem and its level on a gold coin. Drawings know no text, so each digit
--- is a stroke of its own, drawn in a box ten units wide and sixteen high.
local svg = require "lib.svg"

local DIGITS = {
    [0] = "M5 0 C-1.5 0 -1.5 16 5 16 C11.5 16 11.5 0 5 0 Z",
    "M2 3.5 L6 0 L6 16",
    "M0.5 3.5 C1 -0.5 9.5 -0.5 9.5 4.5 C9.5 8.5 0 11 0 16 L10 16",
    "M0.5 1.5 C3 -0.5 9.5 -0.5 9.5 4 C9.5 7.5 4 7.5 4 7.5 C4 7.5 10 7.5 10 12 C10 17 2 17 0 14.5",
    "M7.5 16 L7.5 0 L0 11 L10 11",
    "M9.5 0 L1 0 L0.5 7 C3 5.5 10 5 10 10.5 C10 17 2 17 0 14",
    "M9 1 C5 -1 0 1 0 9 C0 14 2 16 5 16 C8 16 10 14 10 11 C10 7.5 8 6 5 6 C2 6 0 8 0 10",
    "M0 0 L10 0 L3 16",
    "M5 7.5 C1 7.5 1 0 5 0 C9 0 9 7.5 5 7.5 C0 7.5 0 16 5 16 C10 16 10 7.5 5 7.5 Z",
    "M10 6 C10 9 8 10 5 10 C2 10 0 8 0 5 C0 2 2 0 5 0 C8 0 10 2 10 6 C10 12 7 16 1 15",
}

--- The digits of `number`, white with a dark rim, centred on the origin and `height` units high.
local function number(value, height)
    local text = tostring(value)
    local scale = height / 16
    local gap = 3
    local width = #text * 10 + (#text - 1) * gap
    local strokes = {}
    for i = 1, #text do
        local x = (i - 1) * (10 + gap) - width / 2
        local path = DIGITS[tonumber(text:sub(i, i))]
        table.insert(strokes, ('<g transform="translate(%g -8)">'
            .. '<path d="%s" fill="none" stroke="#2b2038" stroke-width="5.2"/>'
            .. '<path d="%s" fill="none" stroke="#ffffff" stroke-width="2.6"/></g>'):format(x, path, path))
    end
    return ('<g transform="scale(%g)" stroke-linecap="round" stroke-linejoin="round">%s</g>')
        :format(scale, table.concat(strokes))
end

local function gem(value)
    return svg.picture(46, 46, [[<radialGradient id="gem" cx="0.35" cy="0.3" r="0.8">
        <stop offset="0" stop-color="#9fd2ff"/><stop offset="1" stop-color="#1f5fd0"/></radialGradient>
        <path d="M0 -21 L19 -7 L12 18 L-12 18 L-19 -7 Z" fill="url(#gem)" stroke="#2b2038" stroke-width="3"
              stroke-linejoin="round"/>]] .. number(value, 20), 1)
end

local function coin(value)
    return svg.picture(40, 40, [[<radialGradient id="coin" cx="0.35" cy="0.3" r="0.8">
        <stop offset="0" stop-color="#fff1a8"/><stop offset="1" stop-color="#d08a1a"/></radialGradient>
        <circle r="17" fill="url(#coin)" stroke="#2b2038" stroke-width="3"/>]] .. number(value, 17))
end

local files = {}
for energy = 0, 10 do
    files[("Res/texture/card/card_energy_%d.svg"):format(energy)] = gem(energy)
end
for level = 0, 10 do
    files[("Res/texture/card/card_level_di_%d.svg"):format(level)] = coin(level)
end
return files
