#pragma once

#include <memory>
#include <vector>

namespace kelvarra {

struct CardBase;

/// Sorts by rising energy. Random draws index the result, so the order in which this particular introspective sort
/// leaves cards of equal energy is part of the lockstep contract; no library sort can replace it.
void sortByEnergy(std::vector<std::shared_ptr<const CardBase>>& cards);

} // namespace kelvarra
