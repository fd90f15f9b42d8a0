/*
 * Fills a skill from thirteen items of its table row, each read by position, and builds its stages
 * from the last of them.
 */
#include "battle/tables/SkillBase.h"

#include "battle/tables/TableItem.h"

#include <stdexcept>

namespace kelvarra {

SkillBase::SkillBase(const TableItem& item) {
    const TableItem row = item.list();
    m_skillId = row[0].integer();
    m_skillName = row[1].text();
    m_skillCatalog = row[2].integer();
    m_skillTrigger = row[3].as<SkillTriggerType>();
    // An empty item leaves the optional unset instead of holding an empty record.
    if (!row[4].isEmpty()) {
        m_skillControllerData.emplace(row[4]);
    }
    m_skillTotalFrames = row[5].time();
    if (!row[6].isEmpty()) {
        m_skillAudio.emplace(row[6]);
    }
    m_skillCoolDown = row[7].integer();
    m_skillCDType = row[8].as<CDType>();
    m_skillAtkDistance = row[9].distance();
    m_skillBreakType = row[10].as<BreakType>();
    m_skillBreakCD = row[11].as<BreakCD>();
    // An empty array gives a skill without stages; empty text throws.
    for (const TableItem& stage : row[12].elements()) {
        m_skillTargets.emplace_back(m_skillId, stage);
    }
}

const SkillTargetBase& SkillBase::getMainTarget() const {
    // Calling front() on an empty vector is undefined.
    if (m_skillTargets.empty()) {
        throw std::out_of_range("skill " + std::to_string(m_skillId) + " has no stage");
    }
    return m_skillTargets.front();
}

} // namespace kelvarra
