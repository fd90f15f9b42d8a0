/*
 * Carries a set of effect values on a unit from its making to its end. The constructor stores the
 * stage's values and counts its statuses on the target; `updateLogic` then ticks and expires the
 * buff, and `negativeHurt` can end it sooner by using up its charges. `Stop` gives back the
 * statuses and the views, yet `refresh` can revive a buff that has ended.
 */
#include "battle/skills/Buff.h"

#include "battle/GameData.h"
#include "battle/Required.h"
#include "battle/units/BattleUnitObject.h"

namespace kelvarra {

Buff::Buff(SkillTargetData& stage, BattleUnitObject* target)
    : m_skillTarget(&stage),
      m_target(target),
      m_fixTotalTime(stage.m_fixDuration),
      m_fixInterval(stage.m_fixInterval),
      m_fixIntervalNext(Fix64::Max(m_fixInterval, Fix64::Zero)) {
    for (const HitEffect& effect : stage.m_listEffects) {
        m_effects[effect.m_id] = effect.m_value;
    }
    countStatuses(stage.m_listEffects, 1);
    // The ticks ignore the card's level, and keep the bonuses that the caster has now.
    m_hurtObject = stage.makeHurtObject(row().m_stHitEffects, nullptr);
}

void Buff::countStatuses(const std::vector<HitEffect>& effects, int value) const {
    if (m_target != nullptr) {
        m_target->countStatuses(effects, value);
    }
}

void Buff::updateLogic(Fix64 dt) {
    if (m_bIsEnd) {
        return;
    }
    // The tick comes before the expiry test, so one due at the very end still counts: with
    // interval 1, lifetime 3 and `dt` 0.5, it ticks at 1, 2 and 3, and stops in the call that
    // finds 3.5.
    if (m_fixInterval > 0 && m_fixTime >= m_fixIntervalNext) {
        eventOnInterval();
        m_fixIntervalNext += m_fixInterval;
    }
    if (m_fixTotalTime > 0 && m_fixTime > m_fixTotalTime) {
        Stop();
    } else {
        m_fixTime += dt;
    }
}

void Buff::eventOnInterval() {
    // Goes straight to `doHurt`, not through `HurtObject::start`, so a tick has no hit sound or
    // splash and makes no units.
    required(m_target, "the carrier of a buff").doHurt(m_hurtObject);
}

// Call it on a running buff: a second call would take the statuses off the target twice.
void Buff::Stop() {
    m_bIsEnd = true;
    countStatuses(row().m_stHitEffects, -1);
    RemoveView();
}

void Buff::overlay() {
    refresh(false);
}

void Buff::OverlayAndReset() {
    refresh(true);
}

void Buff::refresh(bool accumulate) {
    for (const HitEffect& effect : row().m_stHitEffects) {
        // Statuses are counted on the target, not summed here.
        if (effect.m_id != EffectId::Status) {
            Fix64& value = m_effects[effect.m_id];
            value = accumulate ? value + effect.m_value : effect.m_value;
        }
    }
    // `Stop` has released the statuses of an ended buff, so they are counted anew; a running one
    // still holds its own.
    if (m_bIsEnd) {
        countStatuses(row().m_stHitEffects, 1);
    }
    m_fixTime = Fix64::Zero;
    m_fixIntervalNext = Fix64::Max(m_fixInterval, Fix64::Zero);
    m_bIsEnd = false;
}

Fix64 Buff::GetEffectValue(int effectId) const {
    const Fix64* const stored = m_effects.find(effectId);
    const Fix64 value = stored != nullptr ? *stored : Fix64::Zero;
    return effectId == EffectId::DamageBonus ? value + GetEffectValue(EffectId::LockedBonus) : value;
}

// One charge absorbs a whole loss, whatever its size, and spending the last one ends the buff.
Fix64 Buff::negativeHurt(Fix64 damage) {
    Fix64* const charges = m_effects.find(EffectId::Shield);
    if (m_bIsEnd || charges == nullptr || *charges <= 0) {
        return damage;
    }
    *charges -= 1;
    if (*charges == 0) {
        Stop();
    }
    return Fix64::Zero;
}

std::shared_ptr<BuffVisual> Buff::CreateView(const HitSkin& skin, BattleUnitObject& unit, engine::Object& parent) {
    if (skin.m_type != HitType::Buff || skin.IsNull()) {
        return nullptr;
    }
    return GameData::stage().createBuffView(*this, skin, parent, unit, 1);
}

void Buff::AddView(std::shared_ptr<BuffVisual> view) {
    ++required(view, "the buff's view").m_nUseCount;
    m_listBuffView.push_back(std::move(view));
}

void Buff::RemoveView() {
    for (const auto& view : m_listBuffView) {
        --view->m_nUseCount;
    }
    m_listBuffView.clear();
}

} // namespace kelvarra
