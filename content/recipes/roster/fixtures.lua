--- What the maps place. None of these is a card.
local moves = require "lib.moves"
local terms = require "lib.terms"
local util = require "lib.util"

local Armor, Kind, Make, Side = terms.Armor, terms.Kind, terms.Make, terms.Side

local function gift(stage)
    return {util.merge({side = Side.Self, delay = 0}, stage), time = 0.1, trigger = terms.Trigger.Never}
end

local RECRUIT = gift {makes = {{Make.RandomUnit, terms.Race.Own, 1, 1}}}
local SOLDIER_CARDS = 1

return {
    shared = {scale = 0.91},
    {
        id = 2001, name = "Crystal", skin = "Crystal", kind = Kind.Building, armor = Armor.Building, hp = 24000,
        range = 3.5, vision = 9, width = 66, height = 225,
        attack = moves.shot(110, 1.2, "cast", "arcane_attack", {hurt = terms.Hurt.Building}),
    },
    {
        id = 2002, name = "Watchtower", skin = "Watchtower", kind = Kind.Building, armor = Armor.Building, hp = 5000,
        range = 4.2, vision = 8, scale = 1.1, width = 40, height = 128,
        attack = moves.shot(140, 1.3, "pulse", "magic_tower_attack", {hurt = terms.Hurt.Building}),
        figure = {rig = "tower", body = "stoneTower", top = "orb", topHeight = 126},
    },
    {
        id = 2003, name = "Arsenal", skin = "Arsenal", kind = Kind.ArsenalTower, armor = Armor.Building, hp = 1100,
        vision = 3, width = 48, height = 170,
        attack = util.merge(gift(moves.burn(0, 14, {group = 100})), {pose = "pulse"}),
        figure = {rig = "tower", body = "gate", top = "orb", topHeight = 150},
    },
    {
        id = 4001, name = "Recruit Chest", skin = "RecruitChest", kind = Kind.Treasure, vision = 1, attack = RECRUIT,
        figure = {rig = "chest", body = "chest", lid = "lid", prize = "recruit"},
    },
    {
        id = 4002, name = "Card Chest", skin = "CardChest", kind = Kind.Treasure, vision = 1,
        attack = gift {makes = {{Make.RandomCard, terms.Race.Any, 1, 1, SOLDIER_CARDS}}},
        figure = {rig = "chest", body = "chest", lid = "lid", prize = "card", palette = {wood = "#7a5be0"}},
    },
    {
        id = 4003, name = "Mercenary Chest", skin = "MercenaryChest", kind = Kind.Treasure, vision = 1,
        attack = gift {makes = {{Make.RandomUnit, terms.Race.Any, 1, 2}}},
        figure = {rig = "chest", body = "chest", lid = "lid", prize = "recruit", palette = {wood = "#3f8f7a"}},
    },
    {
        id = 4004, name = "Energy Crystal", skin = "EnergyCrystal", kind = Kind.Treasure, vision = 1,
        attack = gift {effects = {{terms.Effect.Energy, 1}}},
        figure = {rig = "chest", prize = "energy", prizeHeight = 36},
    },
}
