/*
 * Lets a spell start its skills' cooldowns once and then cast; with no lifetime in the table it
 * dies when its first cast is finished.
 */
#include "battle/units/UnitMagic.h"

#include <algorithm>

namespace kelvarra {

void UnitMagic::onCreate() {
    becomeKind(CardType::Magic, false, false);
    OnInited();
    createView();
}

void UnitMagic::OnLogic(Fix64 dt) {
    if (!m_bInBattle) {
        std::ranges::for_each(m_listSkills, &SkillData::StartCoolDown);
        m_bInBattle = true;
    }
    if (m_currentSkill == nullptr) {
        Attack(false);
    } else if (advanceSkill(dt) && m_unitBase->m_unitLiveDuration == 0) {
        killSelf();
    }
}

// Hit points do not matter here, just time.
void UnitMagic::checkIsDead() {
    if (hasOutlivedItself()) {
        killSelf();
    }
}

} // namespace kelvarra
