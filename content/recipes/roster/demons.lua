local moves = require "lib.moves"
local terms = require "lib.terms"

local Armor, Effect, Role, Shape, Side = terms.Armor, terms.Effect, terms.Role, terms.Shape, terms.Side
local SkillId, Trigger = terms.SkillId, terms.Trigger
local SKELETON = 634

return {
    shared = {kind = terms.Kind.Soldier, race = terms.Race.Demon, armor = Armor.Ground, speed = 2.1, scale = 0.9},
    {
        id = SKELETON, name = "Skeleton", skin = "Skeleton", cost = 1, role = Role.Melee, hp = 280, range = 0.6,
        speed = 2.4, scale = 0.75, height = 96, text = "Brittle, but nearly free.",
        attack = moves.melee(32, 1, "swing"),
        figure = {head = "boneHead", body = "ribs", arms = "boneArm", legs = "boneLeg", weapon = "dagger", offhand = "buckler"},
    },
    {
        id = 631, name = "Mimic", skin = "Mimic", cost = 3, role = Role.Melee, hp = 850, range = 0.7, height = 96,
        text = "Becomes the first enemy soldier it meets.",
        attack = moves.melee(45, 1.2, "swing"),
        skill = {
            {effects = {{Effect.Clone, 1}}, armor = Armor.Soldiers, {effects = {{Effect.Kill, 1}}, side = Side.Self}},
            name = "Imitate", time = 0.8, reach = 3.5, cooldown = 6, pose = "cast", sound = "hex",
        },
        figure = {head = {"maskHead", "hood"}, body = "robe", palette = {skin = "#cfc8e0"}},
    },
    {
        id = 638, name = "Necromancer", skin = "Necromancer", cost = 4, role = Role.Ranged, hp = 450, range = 3.6,
        text = "Raises skeletons for as long as he fights.",
        attack = moves.shot(44, 1.4, "cast", "nothic_attack"),
        skill = {
            {side = Side.Self, makes = {{terms.Make.Units, SKELETON, 1}}},
            id = SkillId.Summon, name = "Raise Dead", time = 1.2, cooldown = 7, controller = "SkeletonMage",
            pose = "cast", sound = "hex",
        },
        figure = {
            head = {"boneHead", "hood"}, body = "robe", arms = "boneArm", weapon = "skullStaff", palette = {glow = "#8dffa8"},
        },
    },
    {
        id = 641, name = "Puppeteer", skin = "Puppeteer", cost = 4, role = Role.Ranged, hp = 520, range = 3.4,
        text = "Her puppet does the fighting.",
        attack = {
            moves.hit(125, {delay = 0.7, hurt = terms.Hurt.Near, sound = "hit"}),
            time = 1.7, controller = "Puppeter", pose = "cast", description = "125 from afar",
        },
        figure = {head = {"maskHead", "jesterCap"}, weapon = "puppetCross", palette = {skin = "#e6d5f2"}},
    },
    {
        id = 646, name = "Doom Lord", skin = "DoomLord", cost = 6, role = Role.Melee, hp = 1700, range = 1, speed = 1.8,
        scale = 1.25, height = 114, threat = 2, text = "Sets the ground around him ablaze.",
        attack = moves.melee(120, 1.5, "swing"),
        skill = {
            moves.hit(110, {shape = Shape.Circle, moves.burn(3, 20)}),
            id = SkillId.CloseRange, name = "Inferno", time = 1.3, reach = 2.2, cooldown = 8, controller = "Doom",
            animation = "skill2", pose = "slam", sound = "fire",
        },
        figure = {
            head = {"demonHead", "horns"}, body = "plate", arms = "plateArm", legs = "greave", weapon = "flameSword",
            back = "wings", palette = {skin = "#a45bc2", metal = "#635b7a", glow = "#ff9a3b"},
        },
    },
    {
        id = 648, name = "Ice Wraith", skin = "IceWraith", cost = 4, role = Role.Ranged, hp = 520, range = 3,
        armor = Armor.Air, height = 116, text = "Hovers beyond the reach of swords.",
        attack = {
            moves.hit(95, {delay = 1.1, bullet = "wind_attack", moves.slow(2, 30)}),
            time = 1.9, controller = "IceElement", pose = "channel", description = "95 from afar",
        },
        figure = {rig = "hoverer", body = "iceBody", wings = "iceShard"},
    },
    {
        id = 650, name = "Imp", skin = "Imp", cost = 2, role = Role.Melee, hp = 380, range = 0.7, speed = 3,
        armor = Armor.Air, height = 92, text = "Flies, bites, and bursts when it dies.",
        attack = moves.melee(44, 1, "dive", {armor = 0}),
        skill = {
            moves.hit(90, {shape = Shape.Circle, radius = 1.5, delay = 0, sound = "blast"}),
            name = "Last Laugh", time = 0.1, trigger = Trigger.OnDie, pose = "dive",
        },
        figure = {rig = "hoverer", body = "impBody", wings = "batWing", palette = {fur = "#8c5bc2"}},
    },
    {
        id = 652, name = "Shade", skin = "Shade", cost = 3, role = Role.Melee, hp = 560, range = 0.7, speed = 2.9,
        text = "Arrives unseen and strikes twice.",
        attack = moves.melee(42, 1.1, "thrust", {hits = {0, 0.2}}),
        skill = {
            moves.hide(6, 0, {side = Side.Self, delay = 0}),
            name = "Veil", time = 0.2, trigger = Trigger.OnCreate, pose = "cast",
        },
        figure = {
            head = {"shadowHead", "hood"}, weapon = "dagger", back = "cape", palette = {skin = "#4a3b5c", glow = "#ffe66b"},
        },
    },
}
