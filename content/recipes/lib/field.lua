--- A battlefield from a drawing of its left half, one character to a square unit, the far side first:
---   .  grass    =  road    ~  water    T  tree    b  bush    #  rock
--- The same drawing gives the scenery and the grid; water is drawn within its blocked squares, inside a sandy shore.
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
            SpriteVisual = {
                picture = pictureOf(theme, name) .. ".png", pivot = {0.5, 0.5 - below / height}, depthSorted = true,
                standsStill = true,
            },
        },
    }
end

local function decal(theme, name, x, z, order, more)
    return {
        name = more.name or name, layer = GROUND_LAYER, position = {x, 0, z}, rotation = {90, more.turn or 0, 0}, scale = more.scale,
        components = {
            SpriteVisual = {
                picture = pictureOf(theme, name) .. ".png", color = more.color, sortingLayer = "Terrain", sortingOrder = order,
                standsStill = true,
            },
        },
    }
end

--- Overlapping patches in two shades run together into a road with an edge. Water draws only the edge, its shore;
--- the water itself comes from `waterPatches`.
local function surface(theme, random, x, z, colors, order, detail, shoreOnly)
    local turn = random(0, 360)
    local objects = {decal(theme, "patch", x, z, order, {turn = turn, scale = 1.22, color = colors[1], name = shoreOnly and "shore"})}
    if not shoreOnly then
        table.insert(objects, decal(theme, "patch", x, z, order + 1, {turn = turn, scale = 1.08, color = colors[2]}))
    end
    if random(0, 1) < 0.35 then
        table.insert(objects, decal(theme, detail, x, z, order + 2, {scale = 0.8}))
    end
    return objects
end

local WATER_ORDER = 5

local function objectsOf(cell, theme, random, x, z)
    if cell == "=" then
        return surface(theme, random, x, z, theme.road, 2, "pebbles")
    elseif cell == "~" then
        return surface(theme, random, x, z, theme.water, WATER_ORDER, "ripples", true)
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

local TURF_TILE = 4

local function ground(name, theme, width, depth, order, more)
    return {
        name = name, layer = GROUND_LAYER, position = more.position,
        components = util.merge({
            MeshVisual = {
                shape = "Plane", size = {width, depth}, picture = pictureOf(theme, "turf") .. ".png", tile = TURF_TILE,
                sortingLayer = "Terrain", sortingOrder = order, color = more.color, standsStill = true,
            },
        }, more.components or {}),
    }
end

--- The ground round the map, `border` wide, in four strips that reach a little under the map's own opaque ground and
--- into each other, so that no pixel is drawn twice where the map covers it and no seam opens between them. Each strip
--- starts a whole number of repeats of the turf from the far left corner, so that the turf runs on across them as on
--- one plane.
local function outskirts(theme, width, depth, border, more)
    local across, down = width + 2 * border, depth + 2 * border
    local function whole(length) return TURF_TILE * math.floor(length / TURF_TILE) end
    local inner = whole(border) + TURF_TILE
    local farRight, farNear = whole(border + width), whole(border + depth)
    -- Left, top, right and bottom of each strip, measured right and down from the far left corner.
    local strips = {
        {0, 0, across, inner}, {0, farNear, across, down},
        {0, inner - TURF_TILE, inner, farNear + TURF_TILE}, {farRight, inner - TURF_TILE, across, farNear + TURF_TILE},
    }
    local children = {}
    for index, strip in ipairs(strips) do
        local left, top, right, bottom = table.unpack(strip)
        table.insert(children, ground("Outskirts" .. index, theme, right - left, bottom - top, 0, {
            color = more.color, position = {(left + right) / 2 - across / 2, 0, down / 2 - (top + bottom) / 2},
        }))
    end
    return {name = "Outskirts", layer = GROUND_LAYER, components = more.components, children = children}
end

local function isWater(map, column, row)
    return map.rows[row] ~= nil and map.rows[row]:sub(column, column) == "~"
end

--- How far the ground patch reaches from its middle at scale 1: half of its picture, which is 1.5 units wide.
local PATCH_REACH = 0.75
--- Water keeps this far from every square that is not water. A unit may stand right at the edge of an open square,
--- and so its feet stay on the shore rather than in the pond.
local SHORE = 0.3
local DEEPEST = 0.95

--- From the point to the nearest square that is not water, looking no farther than the deepest patch needs.
local function toTheShore(map, x, z)
    local column, row = math.floor(x + map.width / 2) + 1, math.floor(z + map.depth / 2) + 1
    local nearest = DEEPEST + SHORE
    for r = row - 2, row + 2 do
        for c = column - 2, column + 2 do
            if not isWater(map, c, r) then
                local left, near = c - 1 - map.width / 2, r - 1 - map.depth / 2
                local dx, dz = math.max(left - x, 0, x - left - 1), math.max(near - z, 0, z - near - 1)
                nearest = math.min(nearest, math.sqrt(dx * dx + dz * dz))
            end
        end
    end
    return nearest
end

--- Patches of water in the middle of each square of water and where squares of water meet, each as large as the shore
--- around it allows, so that they run together into a pond that is drawn only over blocked squares.
local function waterPatches(map, theme)
    local patches = {}
    local function patch(x, z)
        local reach = toTheShore(map, x, z) - SHORE
        if reach > 0.1 then
            table.insert(patches, decal(theme, "patch", x, z, WATER_ORDER + 1, {
                turn = math.floor((x * 47 + z * 31) * 10) % 360, scale = math.min(reach, DEEPEST) / PATCH_REACH,
                color = theme.water[2], name = "water",
            }))
        end
    end
    for row = 1, map.depth do
        for column = 1, map.width do
            if isWater(map, column, row) then
                local x, z = column - 0.5 - map.width / 2, row - 0.5 - map.depth / 2
                patch(x, z)
                if isWater(map, column + 1, row) then
                    patch(x + 0.5, z)
                end
                if isWater(map, column, row + 1) then
                    patch(x, z + 0.5)
                end
                if isWater(map, column + 1, row) and isWater(map, column, row + 1) and isWater(map, column + 1, row + 1) then
                    patch(x + 0.5, z + 0.5)
                end
            end
        end
    end
    return patches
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
    for _, water in ipairs(waterPatches(map, theme)) do
        table.insert(scenery, water)
    end
    for _, plaza in ipairs(plazas) do
        table.insert(scenery, decal(theme, "plaza", plaza[1], plaza[2], 8, {scale = plaza[3] / 4}))
    end
    local floor = {BoxCollider = {center = {0, -0.5, 0}, size = {map.width + 80, 1, map.depth + 80}}}
    return {
        outskirts(theme, map.width, map.depth, 3 * MARGIN, {color = "#b4bcc4", components = floor}),
        ground("d1", theme, map.width, map.depth, 1, {}),
        {name = "Scenery", children = scenery},
    }
end

return field
