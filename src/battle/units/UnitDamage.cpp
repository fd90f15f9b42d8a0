/*
 * Works out what a hurt does to a unit. A change of hit points is negative for a loss and positive
 * for a gain until doHurt hands it on, as a positive amount, to DoDecHp or DoAddHp. On the way it
 * passes the effects, the shields, reflection, the general modifiers and the hurt type, in that
 * order, so each works on what the one before left. Reflected losses and the Kill effect go
 * straight to DoDecHp and thus meet no shield or modifier.
 */
#include "battle/GrowingList.h"
#include "battle/KnownIds.h"
#include "battle/players/Player.h"
#include "battle/units/BattleUnitObject.h"

namespace kelvarra {
namespace {

/// Such a factor never takes a loss below one hit point.
Fix64 reducedToAtLeastOne(Fix64 loss, std::optional<Fix64> factor) {
    if (!factor) {
        return loss;
    }
    // Zero or more means that nothing is left of the loss, and -1 takes its place: -10 with a
    // factor of 0 gives -1, with 0.5 it gives -5.
    const Fix64 reduced = loss * *factor;
    return reduced >= 0 ? -Fix64::One : reduced;
}

} // namespace

void BattleUnitObject::setHp(Fix64 value) {
    m_fixHp = value;
    m_fixOrignalHp = value;
    m_fixAiDecHp = Fix64::Zero;
}

void BattleUnitObject::doHurt(const HurtObject& hurtObject) {
    Fix64 change = takeEffects(hurtObject);
    growByHitSkins(hurtObject);
    change = absorbWithShields(change);
    // A hurt that the shields absorb whole has still applied its effects, but ends before the
    // knock-back. One that the later modifiers bring to zero does knock back.
    if (change == 0) {
        return;
    }
    change = reflect(change, hurtObject.m_maker);
    change = modifyAnyHit(change);
    change = modifyByHurtType(change, hurtObject.m_hurtType);
    if (change < 0) {
        DoDecHp(-change, hurtObject.m_maker);
    } else if (change > 0) {
        DoAddHp(change);
    }
    knockBack(hurtObject);
}

/// Applies the effects that ride along. Returns the change of hit points, with what they add to it.
Fix64 BattleUnitObject::takeEffects(const HurtObject& hurt) {
    Fix64 change = hurt.m_fixDamage;
    for (const HitEffect& effect : hurt.m_listEffect) {
        if (effect.m_id == EffectId::Hp) {
            change += effect.m_value;
        } else if (effect.changesHp()) {
            // HpPercent counts from the full hit points, the others from the present ones.
            // Rounding up makes a loss smaller: -15 percent of 250 is -37.5 and becomes -37. A
            // MaxHp effect earlier in the list has already changed the full value.
            const Fix64 whole = effect.m_id == EffectId::HpPercent ? m_fixOrignalHp : m_fixHp;
            change += Fix64::Ceiling(whole * effect.m_value / 100);
        } else {
            reckonEffect(effect, required(hurt.m_skillTarget, "the stage of a hurt with effects"));
        }
    }
    return change;
}

void BattleUnitObject::growByHitSkins(const HurtObject& hurt) const {
    if (!m_viewController || hurt.m_skillTarget == nullptr) {
        return;
    }
    for (const HitSkin& skin : hurt.m_skillTarget->m_skillTargetBase->m_hitSkin) {
        if (skin.m_fScale > 0) {
            m_viewController->multiplySkeletonScale(skin.m_fScale);
        }
    }
}

/// Lets each live shield absorb a loss, oldest first. Returns what is left of it.
Fix64 BattleUnitObject::absorbWithShields(Fix64 change) {
    for (std::size_t i = 0; i < m_listBuff.size() && change < 0; ++i) {
        change = m_listBuff[i]->negativeHurt(change);
    }
    return change;
}

/// Hands a share of a loss back to its maker or, for a spell, to the spell's caster. Returns the rest.
Fix64 BattleUnitObject::reflect(Fix64 change, BattleUnitObject* maker) {
    const SkillEffectData* const percent = m_dicEffects.find(EffectId::Reflection);
    if (maker == nullptr || change >= 0 || percent == nullptr) {
        return change;
    }
    // With a Value of 30, a change of -20 sends 6 back and leaves -14. The share is taken off even
    // when a spell has no caster to bear it.
    const Fix64 share = change * percent->Value / 100;
    if (BattleUnitObject* culprit = maker->m_unitBase->m_unitType == CardType::Magic ? maker->m_maker : maker) {
        // Going through doHurt instead would let two reflecting units pass a loss back and forth.
        culprit->DoDecHp(Fix64::Abs(share), maker);
    }
    if (m_viewController) {
        m_viewController->ShowAnimation("fantan", viewPosition(), "animation", 0.5F, false);
    }
    return change - share;
}

Fix64 BattleUnitObject::modifyLoss(Fix64 loss, int addedId, int factorId) const {
    // The addition comes before the factor: -10 with -2 added and a factor of 1.5 gives -18.
    loss += findEffect(addedId).value_or(Fix64::Zero);
    const std::optional<Fix64> factor = findEffect(factorId);
    return factor ? loss * *factor : loss;
}

/// The unit's own effects modify only losses; its buffs modify gains too.
Fix64 BattleUnitObject::modifyAnyHit(Fix64 change) const {
    if (change < 0) {
        change = modifyLoss(change, EffectId::DamageTaken, EffectId::DamageTakenFactor);
    }
    // A hit that the unit's own effects bring to zero stays there; buffs cannot revive it.
    if (change == 0) {
        return change;
    }
    for (const Buff* buff : m_listBuff) {
        if (!buff->m_bIsEnd) {
            change += buff->GetEffectValue(EffectId::DamageTaken);
            change = changedByPercent(change, buff->GetEffectValue(EffectId::DamageTakenFactor));
        }
    }
    return change;
}

Fix64 BattleUnitObject::modifyByHurtType(Fix64 change, HurtType type) const {
    if (change >= 0) {
        return change;
    }
    switch (type) {
    case HurtType::Magic:
        // No minimum applies here: a factor of 0 cancels a magic loss, while the types below would
        // still cost 1.
        return modifyLoss(change, EffectId::MagicTaken, EffectId::MagicTakenFactor);
    case HurtType::Far:
        return reducedToAtLeastOne(change, findEffect(EffectId::FarTakenFactor));
    case HurtType::Building:
        return reducedToAtLeastOne(change + findEffect(EffectId::BuildingTaken).value_or(Fix64::Zero),
                                   findEffect(EffectId::BuildingTakenFactor));
    case HurtType::Near:
        return reducedToAtLeastOne(change, findEffect(EffectId::NearTakenFactor));
    default:
        return change;
    }
}

void BattleUnitObject::knockBack(const HurtObject& hurt) {
    if (!isOnFoot() || hurt.m_maker == nullptr || hurt.m_skillTarget == nullptr) {
        return;
    }
    const Fix64 speed = hurt.m_skillTarget->m_skillTargetBase->m_stBeatBackDistance;
    if (speed > 0) {
        // The push points away from where the maker stood at the start of the logic frame. Attack
        // withholds the main skill while this is set.
        m_beatBackData = {(m_fixv3LogicPosition - hurt.m_maker->m_fixv3LastPosition).GetNormalized(), speed};
        stopSkill();
        ResetSkillCoolDown(BreakType::BeatBack);
    }
}

void BattleUnitObject::reckonEffect(const HitEffect& effect, const SkillTargetData& skillTargetData) {
    const SkillTargetBase& row = *skillTargetData.m_skillTargetBase;
    if (effect.m_id == EffectId::Status) {
        m_dicStatus.add(effect.status(), 1);
    } else if (effect.m_id == EffectId::MaxHp) {
        m_fixOrignalHp += effect.m_value;
    } else if (effect.m_id == EffectId::Kill) {
        // Taking the present hit points through DoDecHp lets the death be counted for the caster.
        DoDecHp(m_fixHp, &skillTargetData.caster());
    } else if (!m_dicEffects.contains(effect.m_id)) {
        setEffect(effect);
        m_dicEffects[effect.m_id].AddSkill(row);
    } else if (effect.m_id == EffectId::Shield || row.m_stOverlay == OverlayRule::Stack) {
        // A repeated effect changes nothing unless it is a shield or its row stacks, though the
        // view is told of it either way.
        setEffect(effect);
    }
    if (m_viewController) {
        m_viewController->ShowAttributeChange(effect);
    }
}

void BattleUnitObject::DoDecHp(Fix64 hp, BattleUnitObject* maker) {
    // A unit at zero takes no further loss, so its death is counted once.
    if (m_fixHp <= 0) {
        return;
    }
    // A loss of 2.7 costs 2; one below 1 costs nothing, yet OnHit is still called.
    const Fix64 loss = Fix64::Floor(hp);
    m_fixHp -= loss;
    if (maker != nullptr) {
        recordLoss(loss, *maker);
    }
    if (m_fixHp <= 0) {
        m_fixHp = Fix64::Zero;
        countDeath(maker);
    }
    noteHpChange(-loss);
    OnHit(loss);
}

void BattleUnitObject::countDeath(BattleUnitObject* maker) const {
    // A hero's death counts even without a maker; a kill or a destroyed tower needs one to credit.
    if (m_type == CardType::Hero) {
        player().AddDieTimes();
        if (maker != nullptr) {
            maker->player().AddKillTimes();
        }
    } else if (m_type == CardType::Building && m_unitBase->m_id == kTowerUnitId && maker != nullptr) {
        maker->player().AddDestroyTowerTimes();
    }
}

void BattleUnitObject::DoAddHp(Fix64 hp) {
    const Fix64 gain = Fix64::Floor(hp);
    // At 95 of 100, a gain of 10 ends at 100, but the view is still told 10.
    m_fixHp = Fix64::Min(m_fixHp + gain, m_fixOrignalHp);
    noteHpChange(gain);
}

void BattleUnitObject::noteHpChange(Fix64 change) {
    // Both callers change m_fixHp first, so this is the amount missing after the hit or the
    // healing.
    m_fixAiDecHp = m_fixOrignalHp - m_fixHp;
    if (m_viewController) {
        m_viewController->ShowHurtText(change);
    }
}

} // namespace kelvarra
