--- The five tables of the simulation.
local roster = require "roster.init"
local rows = require "lib.rows"
local terms = require "lib.terms"
local util = require "lib.util"

local Role, Side = terms.Role, terms.Side
local State = {Any = 0, MostHurt = 1, Healthiest = 3}
local Ring = {Centre = 0, Body = 1, Reach = 2}
local Spot = {Random = 1, MostEnemies = 2, MostFriends = 3, FewestEnemies = 8}

local function aim(side, state, ring, spot, armor)
    return {0, side, armor or 0, state, "", ring, spot}
end

-- The computer player's own hero is always in reach, so a list that ends with this rule always gives a point.
local BESIDE_A_FRIEND = aim(Side.Friend, State.Any, Ring.Body, Spot.Random)

local PLACEMENTS = {
    [Role.Melee] = {aim(Side.Enemy, State.Any, Ring.Body, Spot.Random), BESIDE_A_FRIEND},
    [Role.Ranged] = {aim(Side.Enemy, State.Any, Ring.Reach, Spot.FewestEnemies), BESIDE_A_FRIEND},
    [Role.Building] = {aim(Side.Friend, State.Any, Ring.Body, Spot.MostEnemies), BESIDE_A_FRIEND},
    [Role.Harm] = {
        aim(Side.Enemy, State.Healthiest, Ring.Centre, Spot.MostEnemies, terms.Armor.Soldiers),
        aim(Side.Enemy, State.Any, Ring.Centre, Spot.MostEnemies),
    },
    [Role.Help] = {aim(Side.Friend, State.MostHurt, Ring.Centre, Spot.MostFriends, terms.Armor.Soldiers), BESIDE_A_FRIEND},
}

local function placementRow(card)
    return {card.id, card.name, PLACEMENTS[card.role] or {BESIDE_A_FRIEND}}
end

--- A condition on the number of a side's units near the hero, the hero included and the wounded counting less.
local function nearby(side, atLeast)
    local IN_PLACING_RANGE, AT_LEAST = 3, 2
    return {side, IN_PLACING_RANGE, 0, 0, 0, AT_LEAST, atLeast, 0, 0}
end

local CARD_CHOICES = {
    {Role.Harm, nearby(Side.Enemy, 2.25)},
    {Role.Help, nearby(Side.Friend, 2), nearby(Side.Enemy, 0.25)},
    {Role.Building | Role.Melee | Role.Ranged, nearby(Side.Enemy, 0.25)},
    {Role.Melee | Role.Ranged},
    {0},
}

local function choiceRow(choice, id)
    return {0, id, {table.unpack(choice, 2)}, choice[1], 0, 0}
end

local EVERYBODY_LOSES, EVERYBODY_WINS = 1, 2

return {
    ["Res/Json/basic_cards.json"] = util.map(roster.cards, rows.card),
    ["Res/Json/basic_cards_unit.json"] = util.map(roster.units, rows.unit),
    ["Res/Json/basic_ai.json"] = util.map(roster.cards, placementRow),
    ["Res/Json/basic_ai_card.json"] = util.map(CARD_CHOICES, choiceRow),
    ["Res/Json/basic_maps_victory.json"] = {
        {1, EVERYBODY_LOSES, 420, "Win within seven minutes"},
        {2, EVERYBODY_WINS, 300, "Hold out for five minutes"},
    },
}
