local moves = require "lib.moves"
local terms = require "lib.terms"

local Armor, Shape = terms.Armor, terms.Shape
local SIEGE = terms.Hurt.Building

return {
    -- A building's bars scale with it, and 0.91 is the table's natural size.
    shared = {
        kind = terms.Kind.Building, role = terms.Role.Building, armor = Armor.Building, lifetime = 35, scale = 0.91,
        width = 42, height = 135,
    },
    {
        id = 301, name = "Arrow Tower", skin = "ArrowTower", cost = 3, hp = 850, range = 4.6,
        text = "Guards a wide circle.",
        attack = moves.shot(52, 1, "pulse", "tower1_attack", {speed = 12, hurt = SIEGE}),
        figure = {rig = "tower", body = "woodTower", top = "ballista", topHeight = 82},
    },
    {
        id = 302, name = "Prism Tower", skin = "PrismTower", cost = 4, hp = 800, range = 4, threat = 1, height = 148,
        text = "Its beam grows stronger while it stays on one foe.",
        attack = {
            moves.hit(22, {hurt = SIEGE, moves.focus(1, 2)}),
            time = 0.5, controller = "Bartizan", pose = "pulse", description = "22 and rising",
        },
        figure = {rig = "tower", body = "obelisk", top = "prism", topHeight = 116, palette = {glow = "#ff8ad8"}},
    },
    {
        id = 303, name = "Spike Bunker", skin = "SpikeBunker", cost = 3, hp = 1200, range = 3.6, height = 92,
        text = "Sends a row of spikes through the ground.",
        attack = {
            moves.hit(70, {shape = Shape.Line, spread = 0.3, armor = Armor.Grounded, hurt = SIEGE, delay = 0.3}),
            time = 1.8, controller = "BunkerTower", pose = "pulse", sound = "thud", description = "70 in a line",
        },
        figure = {rig = "tower", body = "bunker", top = "spikeCrown", topHeight = 52},
    },
    {
        id = 304, name = "Soul Shrine", skin = "SoulShrine", cost = 4, hp = 900, range = 2.8,
        text = "Withers and weakens all foes nearby.",
        attack = {
            moves.hit(42, {shape = Shape.Circle, hurt = SIEGE, moves.weaken(2, 8)}),
            time = 1.5, controller = "SoulTower", pose = "pulse", description = "42 all around",
        },
        figure = {rig = "tower", body = "shrine", top = "soulFlame", topHeight = 88, palette = {glow = "#8dffa8"}},
    },
    {
        id = 305, name = "Storm Coil", skin = "StormCoil", cost = 5, hp = 950, range = 3,
        text = "Shocks and stuns all foes nearby.",
        attack = {
            moves.hit(90, {shape = Shape.Circle, hurt = SIEGE, moves.stun(0.6)}),
            time = 2.4, controller = "SDT", pose = "pulse", sound = "zap", description = "90 all around",
        },
        figure = {rig = "tower", body = "coil", top = "spark", topHeight = 102},
    },
}
