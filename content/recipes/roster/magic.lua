local moves = require "lib.moves"
local terms = require "lib.terms"
local util = require "lib.util"

local Armor, Effect, Role, Shape, Side = terms.Armor, terms.Effect, terms.Role, terms.Shape, terms.Side

--- A spell that acts on everybody in its range, unless the stage says otherwise.
local function spell(stage, skill)
    return util.merge({util.merge({shape = Shape.Circle}, stage), time = 1}, skill or {})
end

--- A spell that waits a second first, which a quick foe can use to step aside.
local function announced(stage, controller, sound)
    return spell(stage, {cooldown = 1, waitsFirst = true, controller = controller, sound = sound})
end

--- The simulation gives the first stage of a copying or swapping spell's second skill to the soldier that it makes.
local function gift(stage)
    return {stage, time = 0.1, trigger = terms.Trigger.Never}
end

local ONE_SOLDIER = {shape = Shape.Single, armor = Armor.Soldiers}
local ONE_FRIEND = util.merge(ONE_SOLDIER, {side = Side.Friend})

return {
    shared = {kind = terms.Kind.Magic, role = Role.Harm, range = 2},
    {
        id = 3, name = "Meteor", skin = "ST", cost = 4, threat = 1, emblem = {"meteor", "#ff8a3b"},
        text = "Falls after a second and crushes all below.",
        attack = announced(moves.hit(380, {delay = 0.3, push = 0.6}), "ST", "blast"),
    },
    {
        id = 5, name = "Healing Spring", skin = "ZLZH", cost = 2, role = Role.Help, range = 2.4, lifetime = 4,
        emblem = {"heart", "#5fe08a"}, text = "Heals friends for four seconds.",
        attack = spell({effects = {{Effect.Hp, 70}}, side = Side.Friend, armor = Armor.Living}, {sound = "heal"}),
    },
    {
        id = 7, name = "Frost Nova", skin = "JSC", cost = 3, range = 2.2, emblem = {"snowflake", "#7fe3ff"},
        text = "Freezes foes for three seconds.",
        attack = spell(moves.hit(50, {delay = 0.2, moves.freeze(3, 0, {armor = Armor.Soldiers})}), {sound = "frost"}),
    },
    {
        id = 9, name = "Arrow Rain", skin = "JY", cost = 2, range = 2.6, emblem = {"arrows", "#f7c843"},
        text = "Three flights of arrows over a wide field.",
        attack = spell(moves.hit(55, {hits = {0, 0.4, 0.8}, hurt = terms.Hurt.Far}), {time = 1.6, sound = "shoot"}),
    },
    {
        id = 10, name = "Thunderbolt", skin = "LL", cost = 3, range = 1.6, emblem = {"bolt", "#ffe66b"},
        text = "Strikes the nearest foe and stuns it.",
        attack = spell(moves.hit(420, {shape = Shape.Single, delay = 0.3, moves.stun(1)}), {sound = "zap"}),
    },
    {
        id = 11, name = "Earth Spikes", skin = "DDLH", cost = 3, threat = 1, emblem = {"spikes", "#d9a066"},
        text = "The ground cracks, then bursts.",
        attack = announced(moves.hit(250, {armor = Armor.Grounded, moves.slow(3, 50)}), "DDLH", "thud"),
    },
    {
        id = 12, name = "Time Bomb", skin = "DDZD", cost = 2, range = 1.4, emblem = {"bomb", "#ff8a3b"},
        text = "Pins a bomb to each foe. Three seconds.",
        attack = spell(moves.bomb(3, 260)),
    },
    {
        id = 13, name = "Hex", skin = "YSS", cost = 3, range = 1.6, emblem = {"goat", "#e17bff"},
        text = "Turns soldiers into goats for five seconds.",
        attack = spell(moves.hex(5), {sound = "hex"}),
    },
    {
        id = 14, name = "Wildfire", skin = "RS", cost = 3, lifetime = 4, threat = 1, emblem = {"flame", "#ff8a3b"},
        text = "Burns the ground for four seconds.",
        attack = spell(moves.hit(45, {moves.burn(2, 25)}), {controller = "RSD", sound = "fire"}),
    },
    {
        id = 16, name = "Mirror Image", skin = "JXMF", cost = 2, role = Role.Help, emblem = {"mirror", "#7fe3ff"},
        text = "Makes a frail but quick copy of your soldier.",
        attack = spell(util.merge(ONE_FRIEND, {effects = {{Effect.Clone, 200}}}), {sound = "heal"}),
        skill = gift(moves.haste(0, 20)),
    },
    {
        id = 17, name = "Split", skin = "FSSY", cost = 3, role = Role.Help, emblem = {"split", "#b6ff5c"},
        text = "Makes two soldiers of one, with half the health each.",
        attack = spell(util.merge(ONE_FRIEND, {effects = {{Effect.Clone, -50}}}), {sound = "hex"}),
        skill = gift(moves.rage(0, 10)),
    },
    {
        id = 18, name = "Soul Swap", skin = "LHJH", cost = 4, range = 3, emblem = {"swap", "#e17bff"},
        text = "Trades your weakest soldier for their strongest.",
        attack = spell({effects = {{Effect.Swap, 1}}, side = Side.All}, {id = terms.SkillId.Swap, sound = "hex"}),
        skill = gift(moves.weaken(8, 10)),
    },
    {
        id = 19, name = "Charm", skin = "MRSP", cost = 6, range = 1.4, emblem = {"heart", "#ff8ad8"},
        text = "The nearest enemy soldier joins you.",
        attack = spell(util.merge(ONE_SOLDIER, {effects = {{Effect.Control, 1}}}), {sound = "hex"}),
    },
}
