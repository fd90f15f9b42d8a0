/*
 * Ties one unit to one aura, holding its statuses and a use of its view; `Remove` must run once at
 * most, as nothing records the release.
 */
#include "battle/skills/HaloOnUnit.h"

#include "battle/Lists.h"
#include "battle/Required.h"
#include "battle/units/BattleUnitObject.h"

namespace kelvarra {

HaloOnUnit::HaloOnUnit(Halo& halo, BattleUnitObject& target) : m_halo(&halo), m_target(&target) {
    // `ClearUnit` takes one membership per entry, so a returning unit must not be listed twice.
    appendOnce(halo.m_joined, &target);
    target.countStatuses(GetEffects(), 1);
}

void HaloOnUnit::SetView(std::shared_ptr<BuffVisual> view) {
    ++required(view, "the aura's view").m_nUseCount;
    m_view = std::move(view);
}

void HaloOnUnit::Stop() {
    m_target->countStatuses(m_halo->row().m_stHitEffects, -1);
}

void HaloOnUnit::Remove() {
    Stop();
    if (m_view) {
        --m_view->m_nUseCount;
    }
}

} // namespace kelvarra
