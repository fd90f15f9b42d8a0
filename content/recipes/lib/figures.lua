--- Skeletons made of a shared rig and a choice of parts.
local rows = require "lib.rows"
local terms = require "lib.terms"
local util = require "lib.util"

local figures = {}

local SHEETS = {"Res/Art/people.png", "Res/Art/creatures.png", "Res/Art/structures.png"}
local FOLDERS = {
    [terms.Kind.Soldier] = "Soldier", [terms.Kind.Hero] = "Soldier", [terms.Kind.Building] = "BUilding",
    [terms.Kind.ArsenalTower] = "Tower", [terms.Kind.Treasure] = "Treasure",
}

--- For each rig: the parts in its slots, and the bones that the figure moves.
local OUTFITS = {
    biped = function(f)
        local arm, leg = f.arms or "sleeve", f.legs or "boot"
        return {
            head = f.head, body = f.body or "tunic", armFar = arm, armNear = arm, legFar = leg, legNear = leg,
            weapon = f.weapon, offhand = f.offhand, back = f.back,
        }
    end,
    beast = function(f)
        return {
            head = f.head, body = f.body, tail = f.tail, foreFar = f.legs, foreNear = f.legs, hindFar = f.legs,
            hindNear = f.legs,
        }
    end,
    hoverer = function(f) return {body = f.body, wingFar = f.wings, wingNear = f.wings} end,
    tower = function(f) return {body = f.body, top = f.top}, {top = {y = f.topHeight}} end,
    chest = function(f) return {body = f.body, lid = f.lid, prize = f.prize}, f.prizeHeight and {prize = {y = f.prizeHeight}} end,
    token = function(f) return {body = f.body}, f.height and {body = {y = f.height}} end,
    poof = function(f) return {ghost = f.ghost} end,
}

function figures.path(folder, name)
    return ("Res/Animation/%s/%s/%s"):format(folder, name, name)
end

function figures.pathOf(unit)
    return figures.path(FOLDERS[unit.kind], unit.skin)
end

--- Adds a skeleton and its atlas to `files`. `more` holds further keys of the skeleton.
function figures.add(files, path, figure, more)
    local rig = figure.rig or "biped"
    local parts, bones = OUTFITS[rig](figure)
    files[path .. ".skeleton"] = util.merge({
        extends = "Res/Art/Rigs/" .. rig .. ".skeleton", parts = next(parts) and parts, bones = bones,
        palette = figure.palette,
    }, more or {})
    files[path .. "_Atlas.asset"] = {sheets = SHEETS}
end

--- Each skill's pose, stretched so that the blow lands when the simulation deals it.
function figures.animationsOf(unit)
    local animations = {}
    for category, skill in ipairs(rows.skillsOf(unit)) do
        if skill.pose then
            animations[rows.animationOf(skill, category)] = {like = skill.pose, duration = skill.time}
        end
    end
    return next(animations) and animations
end

return figures
