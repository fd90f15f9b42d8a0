local moves = require "lib.moves"
local terms = require "lib.terms"
local util = require "lib.util"

local Effect, Role, Shape, Side = terms.Effect, terms.Role, terms.Shape, terms.Side

return {
    shared = {kind = terms.Kind.Soldier, race = terms.Race.Human, armor = terms.Armor.Ground, speed = 2.1, scale = 0.9},
    {
        id = 601, name = "Footman", skin = "Footman", cost = 2, role = Role.Melee, hp = 620, range = 0.7,
        text = "A cheap and steady sword.",
        attack = moves.melee(48, 1.1, "swing"),
        figure = {head = {"head", "helm"}, weapon = "sword", offhand = "buckler"},
    },
    {
        id = 603, name = "Archer", skin = "Archer", cost = 2, role = Role.Ranged, hp = 300, range = 4,
        text = "Shoots from a safe distance.",
        attack = moves.shot(46, 1.1, "shoot", "shooter_attack", {speed = 12}),
        figure = {head = {"head", "longHair", "cap"}, weapon = "bow", back = "quiver", palette = {hair = "#e8a33d"}},
    },
    {
        id = 608, name = "Lancer", skin = "Lancer", cost = 4, role = Role.Melee, hp = 950, range = 1, speed = 2.5,
        height = 112, text = "Charges a distant foe and stuns it.",
        attack = moves.melee(85, 1.3, "thrust"),
        skill = {
            {
                effects = {{Effect.Displace, terms.Displace.Leap}}, armor = terms.Armor.Grounded,
                moves.hit(150, {sound = "thud"}), moves.stun(1.5),
            },
            id = terms.SkillId.Leap, name = "Charge", time = 0.8, reach = 4.5, cooldown = 9, pose = "thrust",
        },
        figure = {
            head = {"head", "helm"}, body = "plate", arms = "plateArm", legs = "greave", weapon = "lance", back = "cape",
        },
    },
    {
        id = 612, name = "Priest", skin = "Priest", cost = 3, role = Role.Ranged, hp = 380, range = 3.4, height = 120,
        text = "Heals the soldiers nearby.",
        attack = moves.shot(26, 1.3, "cast", "priest_attack"),
        skill = {
            {effects = {{Effect.Hp, 90}}, side = Side.Friend, shape = Shape.Circle, armor = terms.Armor.Soldiers},
            name = "Mend", time = 1.3, cooldown = 3, controller = "DHJS", animation = "attack1", pose = "cast",
            sound = "heal",
        },
        figure = {head = {"head", "shortHair", "mitre"}, body = "robe", weapon = "sceptre", palette = {glow = "#8dffa8"}},
    },
    {
        id = 615, name = "Paladin", skin = "Paladin", cost = 3, role = Role.Melee, hp = 980, range = 0.8, speed = 1.9,
        scale = 1, height = 116, text = "His shield turns aside the first four hits.",
        attack = moves.melee(58, 1.3, "swing"),
        skill = {
            moves.shield(0, 4, {side = Side.Self}),
            name = "Bulwark", time = 0.4, trigger = terms.Trigger.OnCreate, pose = "cast",
        },
        figure = {
            head = "greatHelm", body = "plate", arms = "plateArm", legs = "greave", weapon = "hammer", offhand = "shield",
        },
    },
    {
        id = 618, name = "Gunner", skin = "Gunner", cost = 3, role = Role.Ranged, hp = 520, range = 2.4, scale = 0.82,
        text = "Blasts everything in front of him.",
        attack = {
            moves.hit(70, {shape = Shape.Fan, angle = 60, hurt = terms.Hurt.Far}),
            time = 1.6, controller = "Dwarf", pose = "shoot", sound = "blast", description = "70 in a cone",
        },
        figure = {head = {"head", "beard", "hornHelm"}, weapon = "blunderbuss", palette = {hair = "#d9662b"}},
    },
    {
        id = 626, name = "Frost Mage", skin = "FrostMage", cost = 3, role = Role.Ranged, hp = 380, range = 3.8,
        height = 120, text = "Her bolts slow whatever they hit.",
        attack = moves.shot(68, 1.3, "cast", "icemage_attack", {moves.slow(2, 40)}),
        figure = {head = {"head", "longHair", "wizardHat"}, body = "robe", weapon = "staff", palette = {hair = "#dff3ff"}},
    },
    {
        id = 629, name = "Ranger", skin = "Ranger", cost = 4, role = Role.Ranged, hp = 450, range = 4.2, seesHidden = true,
        text = "Looses three arrows at once and sees the unseen.",
        attack = moves.shot(66, 1.1, "shoot", "centaur_attack", {speed = 12}),
        skill = util.merge(moves.shot(80, 1.1, "shoot", "prince_attack", {fan = {-18, 0, 18}}),
            {name = "Volley", cooldown = 5}),
        figure = {head = {"head", "hood"}, weapon = "bow", back = {"cape", "quiver"}, palette = {leather = "#5c7a3a"}},
    },
}
