local moves = require "lib.moves"
local terms = require "lib.terms"

local Race, Shape = terms.Race, terms.Shape

return {
    shared = {kind = terms.Kind.Hero, armor = terms.Armor.Hero, speed = 2.6, scale = 1.2, height = 100, vision = 8},
    {
        id = 3001, name = "King Aldric", skin = "King", race = Race.Human, hp = 19000, range = 3,
        text = "Smites from afar and shields his soldiers.",
        attack = moves.shot(66, 1.2, "cast", "humanking_attack"),
        skill = {
            moves.shield(5, 2, {side = terms.Side.Friend, shape = Shape.Circle, armor = terms.Armor.Soldiers}),
            name = "Royal Ward", time = 0.8, reach = 4, cooldown = 16, waitsFirst = true, pose = "cast", sound = "heal",
        },
        figure = {
            head = {"head", "shortHair", "beard", "crown"}, body = "plate", arms = "plateArm", legs = "greave",
            weapon = "sceptre", back = "cape", palette = {hair = "#e9e4dc", glow = "#ffe66b"},
        },
    },
    {
        id = 3002, name = "Warchief Brakka", skin = "Warchief", race = Race.Orc, hp = 19500, range = 1.1,
        text = "Wades in and cleaves everything around him.",
        attack = moves.melee(72, 1.2, "swing", {armor = 0}),
        skill = {
            moves.hit(110, {shape = Shape.Circle, armor = terms.Armor.Grounded, sound = "thud"}),
            name = "Cleave", time = 1.1, reach = 1.8, cooldown = 10, pose = "slam",
        },
        figure = {
            head = {"orcHead", "hornHelm"}, body = "hide", arms = "bareArm", weapon = "greatAxe", back = "cape",
            palette = {skin = "#7dbb4f"},
        },
    },
    {
        id = 3003, name = "The Widow", skin = "Widow", race = Race.Demon, hp = 19000, range = 3.2,
        text = "Feeds on her foes and saps their strength.",
        attack = moves.shot(70, 1.2, "cast", "witch_attack"),
        skill = {
            {effects = {{terms.Effect.HealSelf, 90}, {terms.Effect.Hp, -90}}, moves.weaken(5, 12)},
            name = "Drain", time = 0.9, cooldown = 12, pose = "cast", sound = "hex",
        },
        figure = {
            head = {"head", "longHair", "horns"}, body = "robe", weapon = "staff", back = "wings",
            palette = {skin = "#e6d5f2", hair = "#4a2f73", glow = "#e17bff"},
        },
    },
}
