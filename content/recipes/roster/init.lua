--- Every unit of the default game: its numbers, its skills and its figure.
local util = require "lib.util"

local function load(...)
    local units = {}
    for _, name in ipairs({...}) do
        local group = require("roster." .. name)
        units = util.join(units, util.map(group, function(unit) return util.merge(group.shared, unit) end))
    end
    return units
end

local cards = load("heroes", "humans", "orcs", "demons", "buildings", "magic")

return {cards = cards, units = util.join(cards, load "fixtures")}
