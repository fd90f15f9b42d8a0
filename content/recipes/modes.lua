--- Res/Json/modes.json: the configuration that a server would send, and the battles that can be played without one.
---
--- A mode has its `mapInfo`, the `gameType` and `arsenals` (tower numbers) of its init packet, the number of players in
--- each of the `teams`, what all of them share in their `player` packets, whether they bring the `decks` of their races,
--- and the `beginner` that its computer players are until the player has won a battle of it.
local util = require "lib.util"

local SINGLE_ROOM, DOUBLE_ROOM = 1, 2
local WIN_IN_TIME, HOLD_OUT = 1, 2

local function timed(time, period, ...)
    return {time = time, incTime = period, List = util.map({...}, function(id) return {id, 1} end)}
end

local function duel(mapInfo, more)
    return util.merge({mapInfo = mapInfo, gameType = SINGLE_ROOM, teams = {1, 1}, decks = true, arsenals = {}}, more or {})
end

local function oneCardEvery(seconds)
    return util.map({601, 603, 9, 615, 626, 301, 628, 3, 633, 605, 7, 646}, function(id, index)
        return timed(3 + seconds * (index - 1), seconds, id)
    end)
end

return {
    ["Res/Json/modes.json"] = {
        config = {
            fix_time = 0,
            game_energy_recovery = {4, 3, 3},
            game_energy_inited = {5, 5, 6},
            -- Computer players of arena 1 neither man arsenals nor take chests; from arena 2 on they do both.
            game_battle_config = {{false, true}, {false, true}, 45, {{0, 420}}, {644}, {{0, 700}}, {2, 2, 2}},
        },
        player = {aiTime = 150, arenaLadder = 3, raceLevel = 1, cardAddFreq = 300, frame = 1},
        decks = {
            {601, 603, 615, 9, 626, 301, 608, 612, 3, 618, 629, 302, 16, 5},
            {628, 610, 644, 11, 633, 303, 640, 636, 10, 622, 605, 305, 17, 7, 18},
            {634, 650, 652, 14, 638, 304, 641, 648, 13, 631, 646, 12, 19},
        },
        modes = {
            -- Until the player has won a standard battle, its computer is a beginner: of arena 1, with energy half as
            -- fast, and a hero with 60 % fewer hit points that hits 40 less. A player who stays by the start and plays
            -- each card as it can wins about half of those first battles.
            standard = duel({MapId = 0, MapSkin = 1, Catalog = 0}, {
                arsenals = {1, 2},
                beginner = {arenaLadder = 1, energyFreq = 200, unitEffects = "[[[2,-60],[3,-40]],[],[]]"},
            }),
            speed = duel({MapId = 0, MapSkin = 5, Catalog = 2, victory = WIN_IN_TIME}, {arsenals = {1, 2}, player = {energyFreq = 50, cardAddFreq = 150}}),
            pick = duel({MapId = 4, MapSkin = 5, Catalog = 4}, {decks = false}),
            tutorial = duel({MapId = 99, MapSkin = 5, Catalog = 99}, {teams = {1}, decks = false}),
            -- The deck runs out after about two minutes; the last wave comes when the hero has only what is left on the
            -- field, and in about half of the battles it wears the hero down before the five minutes are up.
            defence = duel({
                MapId = 3, MapSkin = 2, Catalog = 3, victory = HOLD_OUT,
                RespawnList1 = {
                    timed(10, 0, 634, 634), timed(26, 0, 628, 634, 634, 634), timed(46, 0, 628, 628, 603, 650),
                    timed(68, 0, 610, 652, 633, 634, 634), timed(92, 0, 622, 638, 650, 650),
                    timed(118, 0, 636, 640, 648, 644, 628), timed(148, 0, 646, 605, 633, 641, 634, 634),
                    timed(172, 0, 605, 622, 646, 633, 638, 634, 634),
                },
            }, {teams = {1}, arsenals = {1, 4}}),
            -- Side 1 holds out with more cards, side 2 attacks with bigger waves; a little more either way decides
            -- nearly every battle.
            face = duel({
                MapId = 6, MapSkin = 4, Catalog = 6, victory = HOLD_OUT,
                RespawnList1 = {timed(5, 16, 601, 603), timed(21, 16, 601, 601)},
                RespawnList2 = {timed(5, 16, 628, 603, 634), timed(21, 16, 628, 634, 634, 610)},
                CardList1 = oneCardEvery(5), CardList2 = oneCardEvery(10),
            }, {teams = {1}, decks = false}),
            team = {mapInfo = {MapId = 0, MapSkin = 3, Catalog = 0}, gameType = DOUBLE_ROOM, teams = {3, 3}, decks = false, arsenals = {}},
        },
    },
}
