#pragma once

#include "battle/IdTable.h"
#include "battle/ports/BuffVisual.h"
#include "battle/skills/HurtObject.h"
#include "battle/skills/SkillTargetData.h"

#include <memory>
#include <vector>

namespace kelvarra {

namespace engine {
class Object;
}

/// Effect values that a unit carries for a time, perhaps with statuses and a periodic hurt.
class Buff {
public:
    /// Counts the stage's statuses on `target`, which is null for an aura.
    Buff(SkillTargetData& stage, BattleUnitObject* target);
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;
    virtual ~Buff() = default;

    /// The stage that made it; never null.
    SkillTargetData* m_skillTarget;
    BattleUnitObject* m_target;
    HurtObject m_hurtObject;
    /// The lifetime and the tick interval, in seconds; 0 or less is none.
    Fix64 m_fixTotalTime;
    Fix64 m_fixInterval;
    /// Seconds since it was made or refreshed.
    Fix64 m_fixTime;
    Fix64 m_fixIntervalNext;
    bool m_bIsEnd = false;
    IdTable<Fix64> m_effects;
    std::vector<std::shared_ptr<BuffVisual>> m_listBuffView;

    const SkillTargetBase& row() const { return *m_skillTarget->m_skillTargetBase; }
    /// The id of the skill that made it.
    int buffId() const { return row().m_nId; }
    int OverlayId() const { return row().m_stOverlayId; }
    const std::vector<HitSkin>& Skin() const { return row().m_hitSkin; }

    virtual void updateLogic(Fix64 dt);
    void eventOnInterval();
    void Stop();
    bool isEnd() const { return m_bIsEnd; }
    /// Starts again with the row's values.
    void overlay();
    /// Starts again, and gains the row's values once more.
    void OverlayAndReset();

    /// 0 when absent. The damage bonus includes the one that lasts while the target is kept.
    Fix64 GetEffectValue(int effectId) const;
    bool ContainEffect(int effectId) const { return m_effects.contains(effectId); }
    /// What is left of a loss: nothing, if this is a shield with a charge left.
    Fix64 negativeHurt(Fix64 damage);

    /// Null unless `skin` is a named buff skin.
    std::shared_ptr<BuffVisual> CreateView(const HitSkin& skin, BattleUnitObject& unit, engine::Object& parent);
    void AddView(std::shared_ptr<BuffVisual> view);
    void RemoveView();

private:
    void refresh(bool accumulate);
    void countStatuses(const std::vector<HitEffect>& effects, int value) const;
};

} // namespace kelvarra
