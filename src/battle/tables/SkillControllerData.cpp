/*
 * Copies the controller and animation names from a nested record.
 */
#include "battle/tables/SkillControllerData.h"

#include "battle/tables/TableItem.h"

namespace kelvarra {

SkillControllerData::SkillControllerData(const TableItem& item) {
    // nested() would throw on empty text.
    if (item.isEmpty()) {
        return;
    }
    const TableItem record = item.nested();
    record.read("ctrl", ctrl);
    record.read("name", animation);
}

} // namespace kelvarra
