/*
 * Reads an effect pair, and folds table values into a running total by the rule of the effect's
 * id.
 */
#include "battle/tables/HitEffect.h"

#include "battle/tables/TableItem.h"

#include <stdexcept>
#include <string>

namespace kelvarra {

HitEffect::HitEffect(const TableItem& item) {
    const TableItem pair = item.list();
    m_id = pair[0].integer();
    m_value = pair[1].integer();
}

Fix64 combineEffect(int id, std::optional<Fix64> total, Fix64 value) {
    // The cast turns a negative id into a huge one, so one test covers both ends.
    if (static_cast<std::size_t>(id) >= kCombineRules.size()) {
        throw std::out_of_range("there is no effect " + std::to_string(id));
    }
    if (kCombineRules[static_cast<std::size_t>(id)] == CombineRule::Add) {
        return total.value_or(Fix64::Zero) + value;
    }
    // Values 20 and then 50 give 1.2 * 1.5 = 1.8.
    const Fix64 factor = Fix64::One + value / 100;
    return total ? *total * factor : factor;
}

} // namespace kelvarra
