--- The attacks and lasting effects that the roster is made of.
---
--- A skill is a list of stages with the fields `time`, `reach`, `cooldown`, `trigger`, `controller` and `pose` (the rig
--- animation that shows it). A stage may list child stages, which act on whomever it hit. lib/rows.lua names every field.
local terms = require "lib.terms"
local util = require "lib.util"

local Armor, Effect, Hurt, Stage, Status = terms.Armor, terms.Effect, terms.Hurt, terms.Stage, terms.Status
local moves = {}

function moves.hit(damage, more)
    return util.merge({effects = {{Effect.Hp, -damage}}}, more or {})
end

--- A blow every `time` seconds. It cannot reach what flies.
function moves.melee(damage, time, pose, more)
    local stage = util.merge({hurt = Hurt.Near, armor = Armor.Grounded, sound = "hit"}, more or {})
    return {moves.hit(damage, stage), time = time, pose = pose, description = damage .. " up close"}
end

function moves.shot(damage, time, pose, bullet, more)
    local stage = util.merge({hurt = Hurt.Far, bullet = bullet}, more or {})
    return {
        moves.hit(damage, stage), time = time, pose = pose, sound = pose == "cast" and "bolt" or "shoot",
        description = damage .. " from afar",
    }
end

local function icon(name)
    return {buff = {name}, png = true, valign = 1}
end

--- Each kind of lasting effect has a group of its own, so that it refreshes itself and stacks with the others.
local function lasting(group, look, effectsOf, fixed)
    return function(seconds, amount, more)
        local stage = {kind = Stage.Buff, group = group, look = look, lasts = seconds, effects = effectsOf(amount)}
        return util.merge(stage, fixed or {}, more or {})
    end
end

local function scaled(effect, sign)
    return function(amount) return {{effect, sign * amount}} end
end

local function statuses(...)
    local effects = util.map({...}, function(status) return {Effect.Status, status} end)
    return function() return effects end
end

moves.slow = lasting(1, icon "slow", scaled(Effect.MoveSpeedPercent, -1), {armor = Armor.Living})
moves.haste = lasting(2, icon "move_up", scaled(Effect.AttackSpeedPercent, 1))
moves.rage = lasting(3, icon "rage", scaled(Effect.Damage, 1))
moves.weaken = lasting(4, icon "atk_damage_down", scaled(Effect.Damage, -1))
moves.expose = lasting(5, icon "defence_down", scaled(Effect.DamageTakenPercent, 1))
moves.burn = lasting(6, icon "burn", scaled(Effect.Hp, -1), {every = 1})
moves.focus = lasting(7, nil, scaled(Effect.Focus, 1), {side = terms.Side.Self, overlay = terms.Overlay.Stack})
moves.shield = lasting(8, {buff = {"shield"}, loop = true}, scaled(Effect.Shield, 1))
moves.stun = lasting(9, nil, statuses(Status.Stunned, Status.Rooted), {armor = Armor.Soldiers})
moves.freeze = lasting(10, {buff = {"frozen"}}, statuses(Status.Stunned, Status.Rooted))
moves.hex = lasting(11, {buff = {"goat"}, hide = true, animation = {"stand"}, size = {40, 60, 30}},
    statuses(Status.Sheep, Status.Rooted), {armor = Armor.Soldiers})
moves.hide = lasting(12, nil, statuses(Status.Invisible))
moves.bomb = lasting(13, {buff = {"ddzd"}}, scaled(Effect.Hp, -1), {every = 3})

return moves
