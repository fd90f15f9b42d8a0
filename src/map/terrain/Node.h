#pragma once

#include "math/FixVector3.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace kelvarra {

/// A cell of the terrain grid.
struct Node {
    bool walkable = false;
    /// Whether a card or a building may be placed on it.
    bool buildable = false;
    /// The cell's centre.
    FixVector3 worldPosition;
    int gridX = 0;
    int gridY = 0;
    /// Added to the cost of entering the cell.
    int movementPenalty = 0;

    // The state of the last search that reached the cell.
    int gCost = 0;
    int hCost = 0;
    Node* parent = nullptr;
    std::size_t heapIndex = 0;
    /// The number of the last search that was done with the cell, so that no set has to be cleared between searches.
    std::uint64_t closedInSearch = 0;

    int fCost() const { return gCost + hCost; }
    /// Whether a search should look at this cell before `other`.
    bool ranksBefore(const Node& other) const {
        return fCost() != other.fCost() ? fCost() < other.fCost() : hCost < other.hCost;
    }
    /// Positive when this cell ranks before `other`, negative when after.
    int CompareTo(const Node& other) const { return int{ranksBefore(other)} - int{other.ranksBefore(*this)}; }

    std::string ToString() const;
};

} // namespace kelvarra
