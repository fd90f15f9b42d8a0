--- Names for the numbers of the tables.
return {
    Kind = {Soldier = 1, Building = 2, Magic = 3, Hero = 4, Treasure = 5, ArsenalTower = 7},
    Race = {Any = 0, Human = 1, Orc = 2, Demon = 3, Own = 4},
    Armor = {Ground = 1, Air = 2, Building = 4, Hero = 8, Soldiers = 3, Living = 11, Walkers = 9, Grounded = 13},
    Stage = {Instant = 1, Buff = 2, Aura = 3},
    Side = {All = 0, Friend = 1, Enemy = 2, Self = 3},
    Shape = {Single = 1, Line = 2, Fan = 3, Circle = 4},
    Trigger = {Never = 0, OnEnter = 1, InBattle = 2, OnDie = 3, OnCreate = 4},
    Hurt = {Magic = 1, Far = 2, Building = 3, Near = 4},
    Overlay = {Refresh = 2, Stack = 3},
    Make = {Units = 1, RandomCard = 3, RandomUnit = 4},
    Effect = {
        Hp = 1, HpPercent = 2, Damage = 3, DamageTakenPercent = 8, AttackSpeedPercent = 10, Reflect = 12, HealSelf = 15,
        MoveSpeedPercent = 19, Shield = 25, Kill = 26, Displace = 27, Clone = 29, Control = 31, Swap = 34, Energy = 40,
        Focus = 41, Status = 99,
    },
    Status = {Stunned = 1, Rooted = 3, Invisible = 7, Sheep = 8},
    Displace = {Leap = 1, Pull = 2},
    --- Skill ids to which the simulation gives a rule of their own.
    SkillId = {Leap = 35, Pull = 69, CloseRange = 90, Transform = 100, Summon = 126, Swap = 138},
    --- What the computer player takes a card for; one bit each.
    Role = {Melee = 1, Ranged = 2, Building = 4, Harm = 8, Help = 16},
}
