--- The templates of crystals, which wait for the components that draw them.
local svg = require "lib.svg"

local files = {}
local FACING_THE_CAMERA = {40, 0, 0}
local TEAM_COLORS = {[0] = "#a070e8", "#3d8bfd", "#f0484f"}

for team = 1, 2 do
    local function sprite(part, width, height, pivotHeight, order)
        local picture = ("Res/Art/Crystal/%s%d"):format(part, team)
        files[picture .. ".svg"] = svg.picture(width, height, svg.outlined(svg.use("scenery", part, {team = TEAM_COLORS[team]})))
        return {picture = picture .. ".png", pivot = {0.5, pivotHeight}, depthSorted = true, sortingOrder = order}
    end
    files["Res/Prefabs/Crystal/Magic_Shrine" .. team .. ".object"] = {
        name = "Magic_Shrine" .. team, layer = 15, rotation = FACING_THE_CAMERA,
        components = {SpriteVisual = sprite("pedestal", 180, 100, 0.5, 0)},
        children = {{
            name = "Crystal", layer = 15,
            components = {SpriteVisual = sprite("crystal", 160, 160, -0.15, 80), FloatView = {radius = 0.05}},
        }},
    }
end

return files
