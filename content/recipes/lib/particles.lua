--- The few particle patterns that all effects are variations of. Each gives one object with an emitter.
local util = require "lib.util"

local particles = {}

particles.PICTURES = "Res/Art/Particles/"
local FADE_OUT = {{0, "#fff"}, {0.55, "#fff"}, {1, "#ffffff00"}}
local FADE_BOTH = {{0, "#ffffff00"}, {0.15, "#fff"}, {0.75, "#fff"}, {1, "#ffffff00"}}

--- Makes `pattern(color, radius, changes)`, where `changes` replaces fields of the emitter.
local function pattern(name, picture, fieldsFor, height)
    return function(color, radius, changes)
        local fields = util.merge({picture = picture, color = color, colorOverLife = FADE_OUT, depthSorted = true,
            sortingOrder = 600}, fieldsFor(radius), changes or {})
        fields.picture = particles.PICTURES .. fields.picture .. ".png"
        return {name = name, layer = 15, position = {0, height or 0, 0}, components = {ParticleEmitter = fields}}
    end
end

local function onGround(radius, fields)
    return util.merge({burst = 1, startSize = 2 * radius, facing = "Ground", sortingLayer = "GroundLayer"}, fields)
end

particles.wave = pattern("Wave", "wave", function(radius)
    return onGround(radius, {lifetime = 0.55, sizeOverLife = {{0, 0.15}, {0.6, 1, "OutCubic"}}})
end)

particles.runes = pattern("Runes", "runes", function(radius)
    return onGround(radius, {lifetime = 0.95, spin = 30, colorOverLife = FADE_BOTH})
end)

particles.sparks = pattern("Sparks", "twinkle", function(radius)
    return {
        burst = math.ceil(6 + 8 * radius), shape = "Dome", shapeRadius = 0.1, lifetime = {0.3, 0.55},
        startSpeed = {2 * radius, 4 * radius}, drag = 3, startSize = {0.25, 0.5}, sizeOverLife = {1, 0.3},
    }
end, 0.2)

particles.rise = pattern("Rise", "twinkle", function(radius)
    return {
        duration = 0.4, rate = 10 * radius * radius + 15, shape = "Column", shapeRadius = radius * 0.9,
        lifetime = {0.45, 0.6}, startSpeed = {1, 2.4}, startSize = {0.25, 0.45}, colorOverLife = FADE_BOTH,
    }
end, 0.1)

particles.smoke = pattern("Smoke", "cloud", function(radius)
    return {
        burst = math.ceil(7 * radius), shape = "Ring", shapeRadius = radius * 0.3, lifetime = {0.45, 0.65},
        startSpeed = {radius, 2 * radius}, drag = 3, velocity = {0, 0.8, 0}, startSize = {0.6, 1},
        startRotation = {0, 360}, sizeOverLife = {0.6, 1.2},
    }
end, 0.2)

particles.rain = pattern("Rain", "arrow", function(radius)
    return {
        duration = 1.1, rate = 10 * radius * radius, shape = "Disc", shapeRadius = radius, velocity = {0, -12, 0},
        lifetime = 0.3, startSize = 0.8, startRotation = 180, colorOverLife = {{0, "#ffffff00"}, {0.3, "#fff"}},
    }
end, 3.9)

particles.strike = pattern("Strike", "fork", function()
    return {burst = 1, lifetime = 0.3, startSize = 4, pivot = {0.5, 0}}
end)

particles.trail = pattern("Trail", "ball", function(radius)
    return {
        loop = true, rate = 70, worldSpace = true, lifetime = {0.15, 0.25}, startSize = 2 * radius, shape = "Sphere",
        shapeRadius = 0.03, sizeOverLife = {1, 0.1},
    }
end)

return particles
