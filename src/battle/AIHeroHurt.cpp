/*
 * Builds a threshold from a table pair of whole numbers.
 */
#include "battle/AIHeroHurt.h"

#include "battle/tables/TableItem.h"

namespace kelvarra {

AIHeroHurt::AIHeroHurt(const TableItem& pair) : Limit(pair[0].integer()), Hurt(pair[1].integer()) {}

} // namespace kelvarra
