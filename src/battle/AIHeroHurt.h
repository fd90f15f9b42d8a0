#pragma once

#include "math/Fix64.h"

namespace kelvarra {

class TableItem;

/// A threshold at which a computer player's hero retreats.
struct AIHeroHurt {
    /// The hero's hit points, in percent.
    Fix64 Limit;
    /// The damage summed over a hurt window.
    Fix64 Hurt;

    AIHeroHurt(Fix64 limit, Fix64 hurt) : Limit(limit), Hurt(hurt) {}
    /// Reads [limit, hurt].
    explicit AIHeroHurt(const TableItem& pair);
};

} // namespace kelvarra
