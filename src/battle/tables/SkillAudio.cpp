/*
 * Turns a skill's sound entry into a start time and a file name.
 */
#include "battle/tables/SkillAudio.h"

#include "battle/tables/TableItem.h"

namespace kelvarra {
namespace {

constexpr float kSecondsPerAnimationFrame = 0.03333F;

} // namespace

SkillAudio::SkillAudio(const TableItem& item) {
    const TableItem pair = item.list();
    // Frame 30 gives 0.9999 seconds.
    m_fAtTime = static_cast<float>(pair[0].integer()) * kSecondsPerAnimationFrame;
    m_strAudio = pair[1].text();
}

} // namespace kelvarra
