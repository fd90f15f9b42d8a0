local moves = require "lib.moves"
local terms = require "lib.terms"

local Effect, Role, Shape, Side, Trigger = terms.Effect, terms.Role, terms.Shape, terms.Side, terms.Trigger
local GREEN = "#8cc65a"

return {
    shared = {kind = terms.Kind.Soldier, race = terms.Race.Orc, armor = terms.Armor.Ground, speed = 2.1, scale = 0.9},
    {
        id = 605, name = "Ogre", skin = "Ogre", cost = 6, role = Role.Melee, hp = 2300, range = 1, speed = 1.6,
        scale = 1.45, height = 100, threat = 2, text = "Each swing scatters a crowd.",
        attack = moves.melee(80, 2, "slam", {spread = 1.2, push = 0.4, sound = "thud"}),
        figure = {head = "ogreHead", body = "hide", arms = "bareArm", weapon = "club", palette = {skin = "#d9a066"}},
    },
    {
        id = 610, name = "Pikeman", skin = "Pikeman", cost = 3, role = Role.Melee, hp = 700, range = 1.7,
        text = "Runs through a whole file of foes.",
        attack = moves.melee(72, 1.3, "thrust", {shape = Shape.Line, spread = 0.2}),
        figure = {head = {"orcHead", "helm"}, arms = "bareArm", weapon = "spear", palette = {skin = GREEN}},
    },
    {
        id = 622, name = "Golem", skin = "Golem", cost = 5, role = Role.Melee, hp = 1900, range = 0.8, speed = 1.5,
        scale = 1.3, height = 86, traits = {{Effect.Reflect, 20}}, text = "Returns a fifth of every blow.",
        attack = moves.melee(105, 1.8, "slam", {sound = "thud"}),
        figure = {head = "rockHead", body = "boulder", arms = "rockArm", legs = "rockLeg"},
    },
    {
        id = 628, name = "Grunt", skin = "Grunt", cost = 2, role = Role.Melee, hp = 560, range = 0.7,
        text = "Hits hard and asks nothing.",
        attack = moves.melee(60, 1.2, "swing"),
        figure = {
            head = {"orcHead", "topknot"}, body = "hide", arms = "bareArm", weapon = "axe",
            palette = {skin = GREEN, hair = "#3b2f45"},
        },
    },
    {
        id = 633, name = "Shaman", skin = "Shaman", cost = 4, role = Role.Ranged, hp = 480, range = 3.8, height = 120,
        text = "His bolts burst into shards.",
        attack = moves.shot(92, 1.5, "cast", "shamman_attack", {shards = {-40, 40}}),
        figure = {
            head = {"orcHead", "feathers"}, body = "robe", arms = "bareArm", weapon = "staff",
            palette = {skin = GREEN, glow = "#b6ff5c"},
        },
    },
    {
        id = 636, name = "Werewolf", skin = "Wolf", cost = 4, role = Role.Melee, hp = 1000, range = 0.8, speed = 2.9,
        scale = 1, height = 92, text = "Turns into a raging wolf at the sight of a foe.",
        attack = moves.melee(36, 0.8, "swing"),
        skill = {
            moves.rage(0, 32, {side = Side.Self, delay = 1.2}),
            id = terms.SkillId.Transform, name = "Moon Rage", time = 2, trigger = Trigger.OnEnter, controller = "Wolf",
            pose = "cast", sound = "roar",
        },
        figure = {
            head = {"demonHead", "shortHair", "beard"}, body = "hide", arms = "bareArm",
            palette = {skin = "#c9a88a", hair = "#6d7386"},
        },
    },
    {
        id = 640, name = "Butcher", skin = "Butcher", cost = 4, role = Role.Melee, hp = 1200, range = 0.8, scale = 1.1,
        text = "Hooks a distant soldier and drags it close.",
        attack = moves.melee(88, 1.4, "swing"),
        skill = {
            {effects = {{Effect.Displace, terms.Displace.Pull}}, armor = terms.Armor.Soldiers, moves.expose(4, 25)},
            id = terms.SkillId.Pull, name = "Hook", time = 1, reach = 4.5, cooldown = 7, pose = "thrust", sound = "shoot",
        },
        figure = {
            head = {"orcHead", "hood"}, body = "hide", arms = "bareArm", weapon = "hook", palette = {skin = "#a9b56a"},
        },
    },
    {
        id = 644, name = "War Drummer", skin = "Drummer", cost = 3, role = Role.Ranged, hp = 560, range = 2.6,
        text = "Soldiers near him attack faster.",
        attack = moves.shot(28, 1.2, "swing", "banter_attack"),
        skill = {
            moves.haste(0, 30, {kind = terms.Stage.Aura, side = Side.Friend, radius = 3.5, armor = terms.Armor.Soldiers}),
            name = "War Beat", time = 0.4, trigger = Trigger.OnCreate, pose = "swing",
        },
        figure = {
            head = {"orcHead", "topknot"}, arms = "bareArm", weapon = "mallet", offhand = "drum", back = "banner",
            palette = {skin = GREEN, hair = "#c8532b"},
        },
    },
}
