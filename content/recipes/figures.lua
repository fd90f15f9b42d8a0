--- Every skeleton, and the templates that hold those of buildings.
local figures = require "lib.figures"
local roster = require "roster.init"
local svg = require "lib.svg"
local terms = require "lib.terms"
local util = require "lib.util"

local files = {}
local FACING_THE_CAMERA = {40, 0, 0}
local TEAM_COLORS = {[0] = "#a070e8", "#3d8bfd", "#f0484f"}

local function addBuilding(unit)
    files["Res/Prefabs/Building/" .. unit.skin .. ".object"] = {
        name = unit.skin, children = {{name = "Animation", rotation = FACING_THE_CAMERA}},
    }
end

local function addArsenal(unit)
    -- The tower's view puts the figure of the same name on it.
    files["Res/Prefabs/Tower/" .. unit.skin .. ".object"] = {name = unit.skin}
    for team = 0, #TEAM_COLORS do
        files[("Res/Animation/Tower/%s/base%d.svg"):format(unit.skin, team)] =
            svg.picture(200, 200, svg.placed(0, 0, 2, svg.use("ground", "dais", {team = TEAM_COLORS[team]})))
    end
end

for _, unit in ipairs(roster.units) do
    if unit.figure then
        figures.add(files, figures.pathOf(unit), unit.figure, {animations = figures.animationsOf(unit)})
        if unit.kind == terms.Kind.Building then
            addBuilding(unit)
        elseif unit.kind == terms.Kind.ArsenalTower then
            addArsenal(unit)
        end
    end
end

local function add(folder, name, figure, more)
    figures.add(files, figures.path(folder, name), figure, more)
end

local function token(body, height, palette)
    return {rig = "token", body = body, height = height, palette = palette}
end

add("Soldier", "Wolf_plus",
    {rig = "beast", head = "wolfHead", body = "wolfBody", tail = "wolfTail", legs = "paw", palette = {glow = "#ffe66b"}},
    {scale = 1.15, animations = {attack1 = {like = "bite", duration = 0.8}, skill0 = "howl"}})

-- The skeletons of lasting effects are shown at half their size.
local GOAT = {rig = "beast", head = "goatHead", body = "fleece", legs = "hoof", palette = {fur = "#b9a894"}}
add("Buffs", "goat", GOAT, {scale = 1.8})
add("Buffs", "goat2", GOAT, {scale = 3})
add("Buffs", "frozen", token "iceBlock", {animations = {animation = {bones = {body = {scale = {1, 1.01, 1}}}}}})
add("Buffs", "ddzd", token("bomb", 70), {animations = {animation = {duration = 1, bones = {body = {scale = {1, 1.25, 1}}}}}})
add("Buffs", "shield", token("bubble", 105), {
    animations = {
        animation = {
            duration = 1.5,
            bones = {body = {scale = {{0, 0.3}, {0.2, 1, "OutBack"}, {0.7, 1.05}, {1.2, 1}, {1.5, 1.3}}}},
            slots = {body = {alpha = {{1.2, 1}, {1.5, 0}}}},
            events = {{0.2, "loop", 1}, {1.2, "loop", 2}},
        },
    },
})

add("Hits", "die", {rig = "poof", ghost = "ghost"})
add("Hits", "copy1", {rig = "poof"})
add("Hits", "copy2", {rig = "poof"})
add("Hits", "fantan", token("halo", 100, {glow = "#ffe66b"}), {animations = {animation = "burst"}})

add("Treasure", "get_energy", token "energy")
add("Treasure", "get_box", token "recruit", {skins = {jiaose = util.NO_FIELDS, kapai = {parts = {body = "card"}}}})

add("Bullets", "jiaren",
    {head = {"maskHead", "jesterCap"}, body = "ribs", arms = "boneArm", legs = "boneLeg", weapon = "sword", palette = {bone = "#d9a066"}},
    {scale = 0.7, animations = {attack1 = {like = "swing", duration = 1.6}}})
add("Bullets", "orb", token "orb", {scale = 0.8, skins = {
    blue = {palette = {team = TEAM_COLORS[1]}}, red = {palette = {team = TEAM_COLORS[2]}},
}})

--- Spike number k of a row rises a little after the one before it.
local spikes = {}
for k = 1, 6 do
    local start = 0.15 + 0.04 * k
    spikes["attack" .. k] = {
        duration = 1, bones = {body = {scale = {{0, 0}, {start, 0}, {start + 0.08, 1.3}, {start + 0.3, 1.2}, {0.95, 0}}}},
    }
end
add("Bullets", "dici", token "spike", {animations = spikes})

--- The base crystals of the two sides, drawn as sprites.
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


--- The crystal's end: a burst of shards that removes itself.
files["Res/Prefabs/Crystal/baozha.object"] = {
    layer = 15,
    components = {
        ParticleEmitter = {
            duration = 0.6, burst = 40, lifetime = {0.4, 0.9}, startSpeed = {2, 5}, startSize = {0.1, 0.3},
            shape = "Dome", gravity = 6, colorOverLife = {"#ffffffcc", "#9fd4ff", "#3d8bfd00"}, depthSorted = true,
        },
        SelfDestruct = {seconds = 1.6},
    },
}

--- The puppeteer's ring on the ground.
files["Res/Prefabs/view/PuppeterCircleView.object"] = {
    rotation = {90, 0, 0},
    components = {SpriteVisual = {picture = "Res/Art/Puppeteer/circle.png", sortingLayer = "GroundLayer"}},
}
files["Res/Art/Puppeteer/circle.svg"] = svg.picture(160, 160,
    '<circle r="72" fill="none" stroke="#c9a2ff" stroke-width="6" stroke-dasharray="14 10" opacity="0.8"/>')

return files
