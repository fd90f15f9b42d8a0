--- Bullets, beams and spell effects.
local p = require "lib.particles"
local roster = require "roster.init"
local svg = require "lib.svg"
local util = require "lib.util"

local files = {}
local FIRE, GOLD, ICE, LIFE, VENOM = "#ff8a3b", "#ffe66b", "#9be9ff", "#7dffa6", "#b6ff5c"
local ARCANE, ROSE, DUST, SOOT, WHITE = "#d58bff", "#ff8ad8", "#e0c9a0", "#5a4f63", "#ffffff"

for _, name in ipairs {"wave", "runes", "ball", "twinkle", "tongue", "cloud", "shard", "cross", "fork"} do
    local size = (name == "wave" or name == "runes") and 4 or 1
    files[p.PICTURES .. name .. ".svg"] =
        svg.picture(100 * size, 100 * size, svg.placed(0, 0, size, svg.use("particles", name, nil, 'fill="#fff"')))
end
for name, color in pairs {arrow = WHITE, heart = ROSE, spikes = DUST, meteor = FIRE} do
    files[p.PICTURES .. name .. ".svg"] = svg.picture(84, 84, svg.outlined(svg.use("emblems", name, {sign = color})))
end
-- One pulse of a beam, repeated along it: a glowing sleeve and a core that swells in the middle.
files[p.PICTURES .. "beam.svg"] = svg.picture(40, 20,
    '<defs><linearGradient id="pulse"><stop offset="0" stop-color="#fff" stop-opacity="0.55"/>' ..
    '<stop offset="0.5" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0.55"/></linearGradient></defs>' ..
    '<rect x="-22" y="-9" width="44" height="18" fill="#fff" opacity="0.3"/>' ..
    '<rect x="-22" y="-4" width="44" height="8" fill="url(#pulse)"/><ellipse rx="12" ry="5.5" fill="#fff" opacity="0.6"/>')

--- Glowing streaks that meet themselves across every edge, so that the picture repeats and flows without a seam.
local function flowingStreaks(size, count, colors, seed)
    local random = util.random(seed)
    local defs, body = {}, {}
    for index, color in ipairs(colors) do
        table.insert(defs, ('<radialGradient id="g%d"><stop offset="0" stop-color="%s"/>' ..
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'):format(index, color, color))
    end
    for _ = 1, count do
        local x, y = random(0, size), random(0, size)
        local rx, ry = random(0.07, 0.18) * size, random(0.025, 0.06) * size
        local fill = 1 + math.floor(random(0, #colors))
        for dx = -1, 1 do
            for dy = -1, 1 do
                table.insert(body, ('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="url(#g%d)"/>')
                    :format(x + dx * size, y + dy * size, rx, ry, fill))
            end
        end
    end
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><defs>%s</defs>%s</svg>')
        :format(size, size, table.concat(defs), table.concat(body))
end

files[p.PICTURES .. "embers.svg"] = flowingStreaks(200, 30, {FIRE, GOLD, "#ff4a26"}, 14)
files[p.PICTURES .. "scorch.svg"] = svg.picture(200, 200,
    '<defs><radialGradient id="s"><stop offset="0" stop-color="#2a1208" stop-opacity="0.6"/>' ..
    '<stop offset="0.7" stop-color="#3a160a" stop-opacity="0.45"/><stop offset="1" stop-color="#3a160a" stop-opacity="0"/>' ..
    '</radialGradient></defs><circle r="100" fill="url(#s)"/>')
-- Twice across and down on the burning ground, flowing away from the viewer and a little aside.
files["Res/Materials/Wildfire.mat"] = {shader = "Additive", color = "#ffffffc0", picture = p.PICTURES .. "embers.png", scale = {2, 2}}

local function picture(name)
    return p.PICTURES .. name .. ".png"
end

--- An object that plays its children when it is played.
local function group(name, children, components, fields)
    local emitter = util.merge({duration = 0.6}, fields or {})
    return {name = name, layer = 15, children = children, components = util.merge({ParticleEmitter = emitter}, components or {})}
end

local function held(children)
    for _, child in ipairs(children) do
        child.components.ParticleEmitter.playOnStart = false
    end
    return children
end

local function add(folder, template)
    local path = ("Res/Prefabs/%s/%s.object"):format(folder, template.name)
    files[path] = template
    return path
end

-- Bullets ---------------------------------------------------------------------------------------------------------------

local function flare(prefix, color, radius)
    return add("Hits", group(prefix .. color:sub(2), {p.sparks(color, radius, {startSize = {0.4, 0.8}})}))
end

local function bullet(name, color, mover, children, components)
    mover = util.merge({speed = 10, hit = flare("hit", color, 0.7), ps = {"&Trail"}}, mover)
    add("Bullets", group(name, children, util.merge({
        ProjectileMover = mover, Projectile = util.NO_FIELDS, SphereCollider = {radius = 0.05, trigger = true},
        RigidBody = {gravity = false, kinematic = true, speculative = true},
    }, components or {})))
end

local function sprite(fields, scale, rotation)
    return {
        name = "Sprite", scale = scale, rotation = rotation,
        components = {SpriteVisual = util.merge({depthSorted = true, sortingOrder = 700}, fields)},
    }
end

local function bolt(name, color, mover)
    bullet(name, color, util.merge({flash = flare("flash", color, 0.2)}, mover or {}),
        {p.trail(color, 0.24), sprite({picture = picture "ball", facesCamera = true}, 0.36)})
end

local function arrow(name, color, mover)
    bullet(name, color, util.merge({speed = 12}, mover or {}),
        {p.trail(color, 0.06), sprite({picture = picture "arrow"}, 0.85, {90, 0, 0})})
end

local function beam(name, color)
    add("Bullets", {name = name, layer = 15, children = {{
        name = "Beam", layer = 15,
        components = {
            LineVisual = {picture = picture "beam", color = color, startWidth = 0.14, endWidth = 0.2, sortingLayer = "Overlay"},
            LaserBeam = {HitEffect = "&Sparks", Circles = {"&Trail"}, speed = 0.5, maxDistance = 4, MainTextureLength = 1.5},
        },
        children = {p.sparks(color, 0.4, {loop = true, duration = 0.2, burst = 3}), p.trail(color, 0.22)},
    }}})
end

-- A lob lasts about 0.4 s whatever its length, which is near the simulation's flight time at a usual range.
local LOBBED = {UseCurve = true, height = 1.4, gravity = -70}
-- The simulation itself moves the bullets of a fan.
local FANNED = {speed = 0}

for name, color in pairs {
    arcane_attack = ARCANE, desperate_skill = ROSE, druid_attack = LIFE, dwarf_attack = FIRE, fire_tower_attack = FIRE,
    humanking_attack = GOLD, icemage_attack = ICE, magic_attack = ARCANE, nothic_attack = LIFE, orc_mage_attack = FIRE,
    priest_attack = GOLD, shamman_attack = VENOM, soul_tower_attack = LIFE, wind_attack = ICE, witch_attack = ARCANE,
} do
    bolt(name, color)
end
for name, color in pairs {banter_attack = DUST, dwarf_boom = FIRE, gaiatree_attack = VENOM, stone_tower_attack = SOOT} do
    bolt(name, color, LOBBED)
end
for name, color in pairs {
    boar_shooter_attack = DUST, centaur_attack = VENOM, desperate_attack = ROSE, hosrse_attack = GOLD,
    orc_shooter_attack = FIRE, shooter_attack = WHITE, tower1_attack = GOLD,
} do
    arrow(name, color)
end
arrow("prince_attack", VENOM, FANNED)
beam("bantizan_attack", ROSE)
beam("medicine_attack", LIFE)
bullet("magic_tower_attack", WHITE, {}, {p.trail(WHITE, 0.14)}, {
    AnimationSkinChange = util.NO_FIELDS,
    AnimationReload = {Path = "Animation/Bullets/orb/", FileName = "orb", Script = "&."},
})

-- Spells ----------------------------------------------------------------------------------------------------------------

local RANGES = {}
for _, unit in ipairs(roster.units) do
    RANGES[unit.skin] = unit.range
end

--- An effect is drawn at the range of the card that uses it, and its modifier resizes it for any other range.
local function spell(name, childrenFor, modifierFor)
    local radius = RANGES[name] or 2
    local modifier = modifierFor and modifierFor(radius) or {ModifyBase = {View = "&View", Scale = 0.5 / radius}}
    add("Magic", group(name, {group("View", childrenFor(radius))},
        util.merge({AnimationPlay = {particleSystems = {"&View"}}}, modifier)))
end

local function enchantment(color, shape)
    return function(radius) return {p.runes(color, radius), p.rise(color, radius, {picture = shape})} end
end

local function blast(color, shape, delay)
    return function(radius)
        local late = {delay = delay}
        return {p.wave(color, radius, late), p.smoke(color .. "b0", radius, late), p.sparks(WHITE, radius, {delay = delay, picture = shape})}
    end
end

--- Scorched ground of `radius`, with embers flowing over it.
local function burningGround(radius)
    local ground = {orthographicSize = radius, sizeFromScale = true, round = true}
    return {name = "Ground", layer = 15, components = {GroundProjector = util.merge(ground, {picture = picture "scorch"})},
        children = {{name = "Embers", layer = 15, components = {
            GroundProjector = util.merge(ground, {orthographicSize = radius * 0.9, material = "Res/Materials/Wildfire.mat", sortingOrder = 1}),
            LinearDistort = {XSpeed = 0.08, YSpeed = 0.3},
        }}}}
end

local function scaledAsAWhole(radius)
    return {JSCModify = {listTransform = {"&View"}, listPlaybackSpeed = {"&View"}, Scale = 1 / radius}}
end

for name, look in pairs {
    CK = enchantment(FIRE), DDZD = enchantment(FIRE), DYZH = enchantment(VENOM, "cloud"), GLGJ = enchantment(GOLD),
    js = enchantment(ICE), JXMF = enchantment(ICE), LHJH = enchantment(ARCANE, "ball"), MFYS = enchantment(ARCANE),
    QTXY = enchantment(GOLD, "shard"), SSYL = enchantment(WHITE, "cross"), ys = enchantment(SOOT, "cloud"),
    ZLB = enchantment(LIFE, "cross"), ZLS = enchantment(LIFE), ZMDY = enchantment(VENOM, "ball"),
    dwarf_skill = blast(FIRE), SkeletonMageAttack = blast(LIFE), TST = blast(DUST, "shard"), YSS = blast(ARCANE, nil, 0.3),
} do
    spell(name, look)
end

spell("JSC", blast(ICE, "shard", 0.1), scaledAsAWhole)
spell("HBMV", blast(ICE, "shard"), function() return {IceModify = {m_psForSize = "&View/Sparks"}} end)
spell("MRSP", function(radius) return {p.runes(ROSE, radius), p.rise(WHITE, radius, {picture = "heart"})} end,
    function(radius) return {PSModify = {m_psForSize = "&View/Runes", Scale = 1 / radius}} end)
spell("FSSY", function(radius) return {p.runes(VENOM, 1), p.rise(VENOM, radius)} end,
    function() return {FSSYModify = {listPS = {"&View/Runes"}}} end)
spell("JY", function(radius) return {p.runes(GOLD, radius, {lifetime = 1.5}), p.rain(WHITE, radius)} end,
    function() return {ConeModify = {m_psForSize = {"&View/Rain"}}} end)
spell("ZLZH", function(radius)
    return {p.runes(LIFE, radius, {lifetime = 3.9}), p.rise(LIFE, radius, {picture = "cross", duration = 3.4, rate = 16})}
end, function() return {ZLZHController = {listPS = {"&View/Rise"}}} end)
spell("RS", function(radius)
    local flames = {picture = "tongue", duration = 3.4, startSize = {0.5, 0.9}, startSpeed = {0.4, 1.2}}
    local cores = p.rise(GOLD, radius, util.merge(flames, {startSize = {0.3, 0.5}, rate = 25}))
    cores.name = "Cores"
    return {burningGround(radius), p.runes(FIRE, radius, {lifetime = 3.9, picture = "wave"}), p.rise(FIRE, radius, flames), cores}
end)
spell("LL", function(radius)
    local late = {delay = 0.25}
    return {p.strike(GOLD, radius, late), p.wave(GOLD, radius, late), p.sparks(WHITE, radius, late)}
end)

-- Spells that warn before they strike -----------------------------------------------------------------------------------

local function warning(color, radius)
    return p.runes(color, radius, {lifetime = 1.5})
end

local spikeField = RANGES.DDLH
add("Magic", group("DDLH", {
    warning(DUST, 1),
    group("Burst", held {
        p.rise(WHITE, spikeField, {
            picture = "spikes", duration = 0.1, rate = 0, burst = 18, startSpeed = 0, startSize = {0.6, 1},
            pivot = {0.5, 0.1}, sizeOverLife = {{0, 0.2}, {0.2, 1, "OutBack"}},
        }),
        p.smoke(DUST, spikeField),
    }, nil, {playOnStart = false}),
}, {
    AnimationPlay = {particleSystems = {"&Runes"}}, DDLHModify = {listPS = {"&Runes"}},
    DDLHScript = {attackPS = "&Burst"},
}, {playOnStart = false}))

local function fallingRock(components)
    local rock = group("Ball", {p.trail(FIRE, 0.6), sprite({picture = picture "meteor", facesCamera = true}, 1.7)}, components)
    return util.merge(rock, {position = {0, 4, 0}})
end

add("Magic", group("ST", {
    warning(FIRE, 1),
    group("Shockwave", held(blast(FIRE, "tongue", 0.28)(RANGES.ST)), nil, {playOnStart = false}),
    fallingRock {
        RigidBody = {gravity = false}, SphereCollider = {radius = 0.3, trigger = true}, SanTiCollision = util.NO_FIELDS,
    },
}, {
    AnimationPlay = {particleSystems = {"&Runes"}}, FSSYModify = {listPS = {"&Runes"}},
    SanTiScript = {m_ballTransform = "&Ball", m_ball = "&Ball", m_shockwave = "&Shockwave", m_ground = "&Runes"},
}, {playOnStart = false}))

add("Magic", group("ST_Attack", {
    fallingRock {RigidBody = {speculative = true}, ProjectileMover = {speed = 0, hit = flare("hit", FIRE, 0.7)}},
}, {AnimationPlay = util.NO_FIELDS, ModifyBase = util.NO_FIELDS, LLAttackController = {go = "&Ball"}}))

-- What soldiers and towers show around themselves -----------------------------------------------------------------------

local function around(name, skin, children)
    add("Magic", group(name, {group("View", children)}, scaledAsAWhole(RANGES[skin])))
end

around("DoomSkill0", "DoomLord", blast(FIRE, "tongue", 0.5)(2.2))
around("SkeletonMageSkill0", "Necromancer", enchantment(LIFE, "ball")(1.3))
around("SoulTowerAttack", "SoulShrine", {p.wave(LIFE .. "c0", RANGES.SoulShrine, {delay = 0.45})})
around("sdt", "StormCoil", {
    p.wave(ICE, RANGES.StormCoil, {delay = 0.85}),
    p.strike(ICE, 0, {delay = 0.9, burst = 7, shape = "Disc", shapeRadius = RANGES.StormCoil, startSize = 1.8}),
})

local shot = {delay = 0.6, shape = "Cone", coneAngle = 26, lifetime = {0.25, 0.4}, startSpeed = {4, 9}, velocity = {0, 0, 0}}
add("Magic", group("DwarfAttack", util.map({p.sparks(GOLD, 1, shot), p.smoke(FIRE, 0.8, util.merge(shot, {startSize = 0.5}))},
    function(child) return util.merge(child, {position = {0, 0.75, 0}}) end)))

add("Magic", group("Fumes", {p.rise("#b070e080", 1.2, {
    picture = "cloud", duration = 8, rate = 3, lifetime = 2, startSpeed = 0.3, startSize = {0.8, 1.5},
})}))

return files
