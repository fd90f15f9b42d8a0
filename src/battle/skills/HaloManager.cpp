/*
 * Steps the auras and erases the ended ones after the walk, by which time an aura whose maker was
 * killed has cleared its units; the auras themselves are not deleted here.
 */
#include "battle/skills/HaloManager.h"

#include "battle/GrowingList.h"
#include "battle/Lists.h"
#include "battle/skills/Halo.h"

namespace kelvarra {

void HaloManager::removeHalo(Halo& halo) {
    removeFirst(m_listHalos, &halo);
}

void HaloManager::updateLogic(Fix64 dt) {
    for (Halo* halo : GrowingList(m_listHalos)) {
        halo->updateLogic(dt);
    }
    std::erase_if(m_listHalos, [](const Halo* halo) { return halo->m_bIsEnd; });
}

} // namespace kelvarra
