--- Card faces, players' portraits and status icons, from the same parts as the figures.
local figures = require "lib.figures"
local roster = require "roster.init"
local svg = require "lib.svg"
local terms = require "lib.terms"

local Kind, Race = terms.Kind, terms.Race
local files = {}

local RACE_BACKDROPS = {
    [Race.Human] = {"#cfeaff", "#6aa9e8"}, [Race.Orc] = {"#f1ecb0", "#8fb24f"}, [Race.Demon] = {"#eed2ff", "#9468c9"},
}
local KIND_BACKDROPS = {[Kind.Building] = {"#ffe9c2", "#d99a56"}, [Kind.Magic] = {"#7a68c9", "#2f2660"}}

local function backdrop(unit, width, height)
    local light, dark = table.unpack(KIND_BACKDROPS[unit.kind] or RACE_BACKDROPS[unit.race])
    return ([[<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="%g">
        <stop offset="0.15" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>
        <rect x="%g" y="%g" width="%g" height="%g" rx="14" fill="url(#glow)"/>]])
        :format(height * 0.6, light, dark, -width / 2, -height / 2, width, height)
end

local function posed(unit)
    return ('<use href="%s.skeleton" data-skin="blue" data-animation="stand" data-time="0"/>'):format(figures.pathOf(unit))
end

local function emblem(name, color)
    return svg.outlined(svg.use("emblems", name, {sign = color}))
end

local function cardFace(unit)
    local subject = unit.emblem and svg.placed(0, -6, 1.6, emblem(table.unpack(unit.emblem)))
        or unit.kind == Kind.Building and svg.placed(0, 58, 1.1, posed(unit))
        or svg.placed(-4, 76, 1.42, posed(unit))
    return svg.picture(160, 200, backdrop(unit, 160, 200) .. subject)
end

local function portrait(unit)
    return svg.picture(100, 100, backdrop(unit, 100, 100) .. svg.placed(-2, 92, 1.2, posed(unit)))
end

for _, unit in ipairs(roster.cards) do
    files["Res/image/card/" .. unit.id .. ".svg"] = cardFace(unit)
    if unit.kind == Kind.Hero then
        files["Res/image/playerHead/" .. unit.race .. ".svg"] = portrait(unit)
    end
end

return files
