#pragma once

#include "battle/tables/TableItem.h"

#include <string>

namespace kelvarra {

/// A whole battle as data: its tables, its map, its players and their commands. README.md describes the format.
struct BattleFile {
    TableItem battle;
    /// An object with the five tables.
    TableItem tables;

    /// Reads the battle at `path` and the tables that it names. Throws TableError.
    static BattleFile read(const std::string& path);
};

/// Replaces the card, unit, victory and computer-player catalogues by the members of `tables`.
void loadCatalogues(const TableItem& tables);

} // namespace kelvarra
