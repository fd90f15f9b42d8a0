--- A battlefield from a drawing of its left half, one character to a square unit, the far side first:
---   .  grass    =  road    ~  water    T  tree    b  bush    #  rock
--- The same drawing gives the scenery and the grid, so the two cannot disagree.
local svg = require "lib.svg"
local util = require "lib.util"

local field = {}

local GROUND_LAYER, SCENERY_LAYER = 9, 15
--- How far the camera can look past the edge.
local MARGIN = 5
local OPEN_AND_BUILDABLE, BLOCKED = "\3", "\0"
local PROPS = {T = {"oak", "pine"}, b = {"bush", "berries"}, ["#"] = {"boulder", "rocks"}, ["."] = {"tuft", "tuft", "flowers"}}
local PROP_SIZES = {oak = {150, 200, 65}, pine = {130, 210, 72}, flowers = {50, 40, 6}, tuft = {50, 36, 9}}
local LOW_PROP_SIZE = {130, 104, 20}

function field.parse(drawing)
    local rows = {}
    for half in drawing:gmatch("%S+") do
        table.insert(rows, 1, half .. half:reverse())
        assert(#rows[1] == #rows[#rows], "a row of another length: " .. half)
    end
    return {rows = rows, width = #rows[1], depth = #rows}
end

function field.gridBytes(map)
    return (table.concat(map.rows):gsub(".", function(cell) return cell:find("[.=]") and OPEN_AND_BUILDABLE or BLOCKED end))
end

local function pictureOf(theme, name)
    return ("Res/Art/%s/%s"):format(theme.name, name)
end

function field.addPictures(files, theme)
    for _, names in pairs(PROPS) do
        for _, name in ipairs(names) do
            local width, height, below = table.unpack(PROP_SIZES[name] or LOW_PROP_SIZE)
            files[pictureOf(theme, name) .. ".svg"] =
                svg.picture(width, height, svg.outlined(svg.use("scenery", name, theme.palette)), below)
        end
    end
    files[pictureOf(theme, "turf") .. ".svg"] =
        svg.picture(400, 400, svg.placed(-200, -200, 1, svg.use("ground", "turf", theme.palette)))
    for name, size in pairs {patch = 1.5, pebbles = 1, ripples = 1, plaza = 4} do
        files[pictureOf(theme, name) .. ".svg"] =
            svg.picture(100 * size, 100 * size, svg.placed(0, 0, size, svg.use("ground", name, theme.palette)))
    end
end

local function prop(theme, name, x, z, scale)
    local _, height, below = table.unpack(PROP_SIZES[name] or LOW_PROP_SIZE)
    return {
        name = name, layer = SCENERY_LAYER, position = {x, 0, z}, rotation = {40, 0, 0}, scale = scale,
        components = {
            SpriteVisual = {picture = pictureOf(theme, name) .. ".png", pivot = {0.5, 0.5 - below / height}, depthSorted = true},
        },
    }
end

local function decal(theme, name, x, z, order, more)
    return {
        name = name, layer = GROUND_LAYER, position = {x, 0, z}, rotation = {90, more.turn or 0, 0}, scale = more.scale,
        components = {
            SpriteVisual = {picture = pictureOf(theme, name) .. ".png", color = more.color, sortingLayer = "Terrain", sortingOrder = order},
        },
    }
end

--- Overlapping patches in two shades run together into a road or a pond with an edge.
local function surface(theme, random, x, z, colors, order, detail)
    local turn = random(0, 360)
    return {
        decal(theme, "patch", x, z, order, {turn = turn, scale = 1.22, color = colors[1]}),
        decal(theme, "patch", x, z, order + 1, {turn = turn, scale = 1.08, color = colors[2]}),
        random(0, 1) < 0.35 and decal(theme, detail, x, z, order + 2, {scale = 0.8}) or nil,
    }
end

local function objectsOf(cell, theme, random, x, z)
    if cell == "=" then
        return surface(theme, random, x, z, theme.road, 2, "pebbles")
    elseif cell == "~" then
        return surface(theme, random, x, z, theme.water, 5, "ripples")
    elseif cell == "." and random(0, 1) > 0.09 then
        return {}
    end
    local name = PROPS[cell][math.floor(random(1, #PROPS[cell] + 1))]
    return {prop(theme, name, x + random(-0.15, 0.15), z + random(-0.15, 0.15), random(0.9, 1.15))}
end

--- Beyond the edge stands a thin forest, kept back on the near side where it would hide the field.
local function cellAt(map, column, row)
    if column >= 1 and column <= map.width and map.rows[row] then
        return map.rows[row]:sub(column, column)
    elseif (column + row) % 2 == 0 then
        return row <= 0 and row > -2 and "b" or "T"
    end
    return "."
end

local function ground(name, theme, width, depth, order, more)
    return {
        name = name, layer = GROUND_LAYER,
        components = util.merge({
            MeshVisual = {
                shape = "Plane", size = {width, depth}, picture = pictureOf(theme, "turf") .. ".png", tile = 4,
                sortingLayer = "Terrain", sortingOrder = order, color = more.color,
            },
        }, more.components or {}),
    }
end

--- The objects of a map. `plazas` lists {x, z, diameter}.
function field.objects(map, theme, plazas)
    local random = util.random(map.width * map.depth)
    local scenery = {}
    for row = 1 - MARGIN, map.depth + MARGIN do
        for column = 1 - MARGIN, map.width + MARGIN do
            local x, z = column - 0.5 - map.width / 2, row - 0.5 - map.depth / 2
            local objects = objectsOf(cellAt(map, column, row), theme, random, x, z)
            table.move(objects, 1, #objects, #scenery + 1, scenery)
        end
    end
    for _, plaza in ipairs(plazas) do
        table.insert(scenery, decal(theme, "plaza", plaza[1], plaza[2], 8, {scale = plaza[3] / 4}))
    end
    local floor = {BoxCollider = {center = {0, -0.5, 0}, size = {map.width + 80, 1, map.depth + 80}}}
    return {
        ground("Outskirts", theme, map.width + 6 * MARGIN, map.depth + 6 * MARGIN, 0, {color = "#b4bcc4", components = floor}),
        ground("d1", theme, map.width, map.depth, 1, {}),
        {name = "Scenery", children = scenery},
    }
end

return field
