--- The battlefields: scenery, path grids and layouts. Points are {x, z}, with the origin in the middle of the map.
local field = require "lib.field"
local svg = require "lib.svg"
local util = require "lib.util"

local files = {}

local MEADOW = {
    name = "Meadow", palette = {turf = "#86c45e", leaf = "#48a355", bloom = "#fff3f6"},
    road = {"#a9b060", "#dcc58e"}, water = {"#d9d6a0", "#5ab8e0"},
}
local AUTUMN = {
    name = "Autumn", palette = {turf = "#b9b862", leaf = "#dd8a3a", bloom = "#fff0c2"},
    road = {"#b09a5c", "#d9bd8c"}, water = {"#d9cc9a", "#5aa9c9"},
}
local HIGHLAND = {
    name = "Highland", palette = {turf = "#72b58a", leaf = "#358f78", bloom = "#ffd0f0", stone = "#aab2c4"},
    road = {"#8aa58f", "#c4c2ae"}, water = {"#bcd4c0", "#58a6dc"},
}
for _, theme in ipairs {MEADOW, AUTUMN, HIGHLAND} do
    field.addPictures(files, theme)
end

local ARENA = field.parse [[
    TTTTTTTTTTTTTTTTTT
    TTTTTb....b.....#.
    TTT#..............
    TTb....~~~........
    TT....~~~~~.......
    T#.....~~~........
    T................=
    T................=
    T............#...=
    T...b.......##...=
    T................=
    T.....==........==
    T....=============
    T....=============
    T.....==........==
    T................=
    T................=
    T..#........b....=
    T..##......bb....=
    T................=
    Tb................
    Tb.....b..........
    TT#...............
    TTbb.........#....
    TTbbb#............
    bbbbbbbbbbbbbbbbbb
]]

local CROSSROADS = field.parse [[
    TTTTTTTTTTTTTTTT
    TTTTb..........=
    TT#............=
    Tb....~~.......=
    T....~~~~......=
    T.....~~.......=
    T..............=
    T.......#......=
    T..............=
    T.............==
    T===============
    T===============
    T.............==
    T..............=
    T..............=
    T......b.......=
    T.....bb.......=
    Tb.............=
    T#.............=
    TTb.......#....=
    TTbb#..........=
    bbbbbbbbbbbbbbbb
]]

local CAUSEWAY = field.parse [[
    TTTTTTTTTTTTTTTTT~
    TTb....#.....b..~~
    T#...............~
    T.................
    T.................
    T.===.............
    T=================
    T=================
    T.===.............
    T.................
    T.................
    Tb...............~
    Tbb.....b....#..~~
    bbbbbbbbbbbbbbbbb~
]]

local GLADE = field.parse [[
    TTTTTTTTTTTTTTT
    TTTTb....#.....
    TT#............
    Tb...~~........
    T...~~~~.......
    T....~~........
    T..............
    T..............
    T...........===
    T....===...====
    T...===========
    T...===========
    T....===...====
    T...........===
    T..............
    T..............
    T...#..........
    Tb..##.........
    T#.............
    TTb.....b......
    TTbb#..........
    bbbbbbbbbbbbbbb
]]

local TWO_LANES = field.parse [[
    TTTTTTTTTTTTTTTTTTTTTTTTTTTTT~
    TTTTTTTb....#.......b.......~~
    TTTT#........................~
    TTTb..........................
    TT............................
    T#........====================
    T........=====================
    T.......===...................
    T......===....................
    T......==......b#............~
    T.....===.....TTT#.....#....~~
    T..=====.......TTT...........~
    T.======........b.............
    T.======........b.............
    T..=====.......bbb...........~
    T.....===.....bbb#.....#....~~
    T......==......b#............~
    T......===....................
    T.......===...................
    T........=====================
    T#........====================
    Tb............................
    TTbb..........................
    TTbb#........................~
    TTbbbbb.....#.......b.......~~
    bbbbbbbbbbbbbbbbbbbbbbbbbbbbb~
]]

files["Res/Art/poison.svg"] = svg.picture(400, 400, svg.use("ground", "poison"))
local FUMES = "Res/Prefabs/Magic/Fumes.object"
local POISON_RING = {
    name = "PoisonRing",
    components = {PoisonRingController = {projTransform = "&Projector", fxs = {FUMES, FUMES}}},
    children = {{
        name = "Projector", layer = 15, scale = {23, 1, 1},
        components = {GroundProjector = {picture = "Res/Art/poison.png", sizeFromScale = true, surround = "#6a2a9c80"}},
    }},
}

local function addMap(path, map, theme, plazas, ring)
    files["Res/Level/" .. path .. ".object"] = {name = "map", children = util.join(field.objects(map, theme, plazas), {ring})}
end

local function addGrid(name, bytesPath, map)
    files["Res/Level/" .. bytesPath] = field.gridBytes(map)
    files["Res/Prefabs/Battle/" .. name .. ".object"] = {
        name = name,
        components = {Terrain = {gridWorldSize = {map.width, map.depth}, nodeRadius = 0.5, data = "Res/Level/" .. bytesPath}},
    }
end

--- An object whose children are named "1" to "n". A point's third item holds the child's components.
local function numbered(name, points)
    return {name = name, children = util.map(points, function(point, index)
        return {name = tostring(index), position = {point[1], 0, point[2]}, components = point[3]}
    end)}
end

local function addLayout(path, ...)
    files["Res/Level/" .. path .. ".object"] = {name = "Positions", children = {...}}
end

--- The points and then their mirror images, each with the components that `marker(side)` gives.
local function bothSides(points, marker)
    local function side(number, sign)
        return util.map(points, function(point) return {sign * point[1], point[2], marker and marker(number)} end)
    end
    return util.join(side(1, 1), side(2, -1))
end

local function marked(component)
    return function(side) return {[component] = {TroopId = side}} end
end

local function treasure(id, seconds)
    return function() return {TreasureOptions = {UnitId = id, RespawnInterval = seconds}} end
end

local RECRUIT, CARD, MERCENARY, ENERGY = 4001, 4002, 4003, 4004

addMap("Map1/MapLevel1", ARENA, MEADOW, {{0, 0, 4.4}, {-11, 0, 2.6}, {11, 0, 2.6}}, POISON_RING)
addGrid("AStarMap1", "Map1/map1.bytes", ARENA)
addLayout("Map1/Positions", numbered("BaseList", bothSides {{-11, 0}}),
    numbered("TowerList", util.join({{0, 8}, {0, -8}}, bothSides {{-8.5, 4.5}, {-9, -4.5}})))

addMap("Map2/MapLevel2", CROSSROADS, AUTUMN, {{0, 0, 4.4}})
addGrid("AStarMap2", "Map2/map2.bytes", CROSSROADS)
addLayout("Map2/Positions", numbered("BaseList", {{0, 0}, {14, 0}, {-14, 0}, {0, 9}, {0, -9}}),
    numbered("TowerList", bothSides {{-4, 3.5}, {-4, -3.5}}))

addMap("Map4/MapLevel4", CAUSEWAY, AUTUMN, {{0, 0, 3}, {-14, 0, 3.6}, {14, 0, 3.6}})
addGrid("AStarMap4", "Map4/map4.bytes", CAUSEWAY)
addLayout("Map4/Positions", numbered("BaseList", bothSides {{-14, 0}}))
addLayout("Map4/PositionsFace2Face", numbered("BaseList", bothSides {{-14, 0}}),
    numbered("RespawnList", bothSides({{-11.5, 1.5}, {-11.5, -1.5}, {-12, 3}}, marked "MapRespawnPoint")))

addMap("Map5/MapLevel5", GLADE, HIGHLAND, {{0, 0, 4.4}}, POISON_RING)
addGrid("AStarMap5", "Map5/map5.bytes", GLADE)
-- The picking battle. The mercenary chests stand by the bases: in the middle, where both heroes made for them at the
-- start, side 1 won two battles of three between computer players.
addLayout("Map5/Positions", numbered("BaseList", bothSides {{-9, 0}}), numbered("TreasureList", util.join(
    bothSides({{-11.5, 2}, {-5, -7}, {-3.5, 3}}, treasure(CARD, 14)), bothSides({{-12.5, 5}}, treasure(MERCENARY, 25)),
    bothSides({{-12, -3}, {-2.5, -3.5}}, treasure(ENERGY, 12)))))
addLayout("Map5/Positions2", numbered("BaseList", bothSides {{-8, 0}}), numbered("TowerList", {{0, 6}, {0, -6}}))

addMap("MapNavHelp/MapNavHelp", GLADE, MEADOW, {{0, 0, 4.4}}, POISON_RING)
files["Res/Level/MapNavHelp/mapnavhelp.bytes"] = field.gridBytes(GLADE)
addLayout("MapNavHelp/Positions", numbered("BaseList", {{-9, 0}, {7, 1}}))
-- Where the tutorial sends the hero next: a golden ring on the ground.
files["Res/Level/MapNavHelp/LocationIndicator.object"] = {
    name = "LocationIndicator",
    components = {GroundProjector = {picture = "Res/Images/battle/ring.png", orthographicSize = 1.1, color = "#ffd54a"}},
}

local function lanes(name, sign)
    return {name = name, children = util.map({7, -7}, function(z, lane)
        return numbered(tostring(lane), util.map({-17, -7, 0, 9}, function(x) return {sign * x, z} end))
    end)}
end

addMap("Map3V3/Map3V3", TWO_LANES, MEADOW, {{-24, 0, 4.4}, {24, 0, 4.4}, {0, 0, 2.2}})
addGrid("AStarMap3v3", "Map3V3/map3v3.bytes", TWO_LANES)
addLayout("Map3V3/Positions",
    numbered("BaseList", bothSides {{-24, 0}}),
    numbered("RespawnList", bothSides {{-27, -1.5}}),
    numbered("TowerList", bothSides({{-12, 8.6}, {-12, -5.4}}, marked "CrystalBehaviourScript")),
    numbered("TreasureList", util.join(
        bothSides({{-25, 5}, {-25, -5}, {-19, 0}, {-9.5, 0}, {-5, 10}, {-5, -10}}, treasure(CARD, 22)),
        bothSides({{-4, 0}}, treasure(ENERGY, 20)), {{0, 0, treasure(RECRUIT, 40)()}})),
    {name = "PathList", children = {lanes("1", 1), lanes("2", -1)}})

return files
