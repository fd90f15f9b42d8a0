#pragma once

namespace kelvarra {

/// The kind of a card and of the unit that it makes. The numbers are those of the tables.
enum class CardType {
    None = 0,
    Soldier = 1,
    Building = 2,
    Magic = 3,
    Hero = 4,
    Treasure = 5,
    Tower = 6,
    ArsenalTower = 7,
};

} // namespace kelvarra
