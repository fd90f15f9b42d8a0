#pragma once

#include "battle/skills/Halo.h"

#include <memory>
#include <vector>

namespace kelvarra {

/// A unit's membership in an aura.
class HaloOnUnit {
public:
    /// Counts the aura's statuses on `target`.
    HaloOnUnit(Halo& halo, BattleUnitObject& target);

    /// Neither is ever null.
    Halo* m_halo;
    BattleUnitObject* m_target;
    std::shared_ptr<BuffVisual> m_view;

    const std::vector<HitEffect>& GetEffects() const { return m_halo->m_skillTarget->m_listEffects; }
    void SetView(std::shared_ptr<BuffVisual> view);
    /// Releases the statuses.
    void Stop();
    /// Ends the membership: releases the statuses and the view.
    void Remove();
};

} // namespace kelvarra
