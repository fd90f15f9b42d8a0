--- Turns the roster's named records into the positional rows of the tables. The roster measures in world units and
--- seconds; the tables measure distances in 75ths.
local terms = require "lib.terms"
local util = require "lib.util"

local Effect, Kind, Shape = terms.Effect, terms.Kind, terms.Shape
local rows = {}

local LEVELS = 5
local NORMAL_ATTACK, MAIN_SKILL = 1, 2

local function length(units)
    return math.floor((units or 0) * 75 + 0.5)
end

local function flag(condition)
    return condition and 1 or 0
end

local function stageRow(stage, id, parentId, skill)
    local shape = stage.shape or Shape.Single
    local spread = shape == Shape.Fan and stage.angle or length(stage.spread)
    local bullet = stage.bullet and {
        skin = stage.bullet, offset = {28, 48}, split = stage.fan, hit_split = stage.shards,
        hit_split_hurt = stage.shards and 50,
    }
    return {
        stage.kind or terms.Stage.Instant, stage.side or terms.Side.Enemy, stage.delay or skill.time * 0.4,
        stage.hits or 0, stage.look or "", stage.effects or {}, stage.makes or {},
        math.floor((stage.push or 0) * 1875), bullet and length(stage.speed or 10) or 0, bullet or "", shape,
        length(stage.radius), spread, stage.armor or 0, 0, 0, 0, stage.overlay or terms.Overlay.Refresh,
        stage.lasts or 0, stage.every or 0, id, parentId, stage.group or 0, stage.hurt or terms.Hurt.Magic,
        flag(parentId > 0), stage.sound and stage.sound .. ".wav" or "null",
    }
end

local function stageRows(skill)
    local result = {}
    for _, stage in ipairs(skill) do
        local parentId = #result + 1
        result[parentId] = stageRow(stage, parentId, 0, skill)
        for _, child in ipairs(stage) do
            table.insert(result, stageRow(util.merge({side = terms.Side.All}, child), #result + 1, parentId, skill))
        end
    end
    return result
end

local function skillRow(unit, skill, category)
    local soundFrame = math.floor(skill.time * 0.35 * 30)
    return {
        skill.id or unit.id * 1000 + category, skill.name or "Attack", category,
        skill.trigger or terms.Trigger.InBattle,
        {ctrl = skill.controller and skill.controller .. "AttackController", name = rows.animationOf(skill, category)},
        skill.time, skill.sound and {soundFrame, skill.sound .. ".wav"} or "", skill.cooldown or 0,
        flag(not skill.waitsFirst), length(skill.reach), 0, 0, stageRows(skill),
    }
end

function rows.animationOf(skill, category)
    return skill.animation or (category == NORMAL_ATTACK and "attack1" or "skill0")
end

--- The normal attack and, if there is one, the main skill.
function rows.skillsOf(unit)
    return {[NORMAL_ATTACK] = unit.attack, [MAIN_SKILL] = unit.skill}
end

function rows.unit(unit)
    local height, width = unit.height or 105, unit.width or 26
    local skills = util.map(rows.skillsOf(unit), function(skill, category) return skillRow(unit, skill, category) end)
    return {
        unit.id, unit.name, unit.skin, unit.kind, unit.attack.description or "", length(unit.range), unit.hp or 1,
        unit.attack.time, length(unit.speed), unit.lifetime or 0, {height // 2, height, width, width}, unit.race or 0,
        unit.armor or 0, unit.scale or 1, 0, 0, 0, 0, length(unit.vision or 6.5), length(0.8), flag(unit.seesHidden),
        unit.traits or "", unit.role or 0, 0, unit.threat or 0, skills,
    }
end

local function levelRows()
    local result = {{1, {{}, {}, {}}, "As printed"}}
    for level = 2, LEVELS do
        result[level] = {level, {{{Effect.HpPercent, 6}, {Effect.Damage, 4}}, {}, {}}, "6% more health, 4 more damage"}
    end
    return result
end

function rows.card(unit)
    local drawnAtRandom = unit.kind ~= Kind.Hero
    return {
        unit.id, unit.name, unit.kind, 1, unit.race or 0, unit.cost or 0, 1, unit.text,
        unit.skill and unit.skill.name or "", flag(drawnAtRandom), unit.role or 0, 0, levelRows(),
    }
end

return rows
