/*
 * Answers what a unit's effects add up to, and lets statuses, buffs and auras take hold or end. An
 * effect can come from five places: received effects, attributes, the unit's innate list, auras
 * and buffs, and the readers here differ in which of them they ask. Movement, attack speed and
 * summoning build on these readers. The lists hold bare pointers to buffs and halos that the
 * global store made. Changes of position, owner or life end in ResetHalo, which works out the
 * auras again.
 */
#include "battle/GameData.h"
#include "battle/Required.h"
#include "battle/units/BattleUnitObject.h"

#include <algorithm>

namespace kelvarra {
namespace {

/// The one aura whose effects do not carry over to the units that its members make.
constexpr int kUninheritedAuraId = 109;

} // namespace

void BattleUnitObject::setStatus(Status id, int value) {
    m_dicStatus.add(id, value);
    if (id != Status::AttackDisabled) {
        return;
    }
    // The state is read after the change. A removal that leaves attacks disabled therefore still
    // stops the skill, and the cooldown is reset just when the last cause has gone.
    if (checkStatus(id)) {
        stopSkill();
    } else {
        ResetSkillCoolDown(BreakType::BlockOut);
    }
}

void BattleUnitObject::countStatuses(const std::vector<HitEffect>& effects, int value) {
    for (const HitEffect& effect : effects) {
        if (effect.m_id == EffectId::Status) {
            setStatus(effect.status(), value);
        }
    }
}

// Combines the sources in a fixed order and stays empty if none has the effect. Buffs are not
// asked; their share comes from GetBuffEffectValue.
std::optional<Fix64> BattleUnitObject::findEffect(int id) const {
    std::optional<Fix64> total;
    const auto add = [&](Fix64 value) { total = combineEffect(id, total, value); };
    if (const SkillEffectData* received = m_dicEffects.find(id); received && !Fix64::IsInfinity(received->Value)) {
        total = received->Value;
    }
    if (const Fix64* attribute = m_dicAttributes.find(id)) {
        add(*attribute);
    }
    const std::vector<HitEffect>& innate = m_unitBase->m_listAddedAttribute;
    // Just the first innate entry with this id counts; a later duplicate is ignored.
    if (const auto first = std::ranges::find(innate, id, &HitEffect::m_id); first != innate.end()) {
        add(first->m_value);
    }
    for (const HaloOnUnit& membership : m_listHalo) {
        // An aura reports 0 for an effect that it lacks, so 0 must not turn an empty total into a
        // found one.
        if (const Fix64 value = membership.m_halo->GetEffectValue(id); value != 0) {
            add(value);
        }
    }
    return total;
}

// Negative infinity stands for "no such effect", which leaves 0 free to be a real value.
Fix64 BattleUnitObject::getEffect(int id) const {
    return findEffect(id).value_or(Fix64::NegativeInfinity);
}

void BattleUnitObject::setEffect(const HitEffect& effect) {
    // Looked up with find, because operator[] would create the entry and a first effect could no
    // longer be told from one to combine with.
    const SkillEffectData* const existing = m_dicEffects.find(effect.m_id);
    const Fix64 total =
        combineEffect(effect.m_id, existing != nullptr ? std::optional(existing->Value) : std::nullopt, effect.m_value);
    m_dicEffects[effect.m_id].Value = total;
}

// A wider question than findEffect asks: buffs count here too, as does a received entry whose
// value is infinite.
bool BattleUnitObject::HasEffect(int id) const {
    using std::ranges::any_of;
    return m_dicEffects.contains(id) || m_dicAttributes.contains(id) ||
           any_of(m_unitBase->m_listAddedAttribute, [&](const HitEffect& effect) { return effect.m_id == id; }) ||
           any_of(m_listHalo,
                  [&](const HaloOnUnit& membership) { return membership.m_halo->GetEffectValue(id) != 0; }) ||
           any_of(m_listBuff, [&](const Buff* buff) { return buff->ContainEffect(id); });
}

// Each aura changes the result of the one before, so their percentages compound and are not
// summed.
Fix64 BattleUnitObject::changedByAuras(Fix64 value, int percentId) const {
    for (const HaloOnUnit& membership : m_listHalo) {
        value = changedByPercent(value, membership.m_halo->GetEffectValue(percentId));
    }
    return value;
}

Fix64 BattleUnitObject::GetAttackRatio() const {
    Fix64 ratio = Fix64::One;
    for (const Buff* buff : m_listBuff) {
        // An ended buff stays in the list until updateLiving erases it, so readers have to pass
        // over it.
        if (!buff->m_bIsEnd) {
            ratio = changedByPercent(ratio, buff->GetEffectValue(EffectId::AttackSpeed));
        }
    }
    if (const SkillEffectData* factor = m_dicEffects.find(EffectId::AttackSpeed)) {
        // The received value is a plain factor, while buffs and auras give percentages. A received
        // 2 doubles the ratio.
        ratio *= factor->Value;
    }
    return changedByAuras(ratio, EffectId::AttackSpeed);
}

std::optional<CardLevelEffect> BattleUnitObject::getMakeUnitEffects() const {
    // Without card level effects nothing is handed on, not even from auras.
    if (!m_cardLevelEffect) {
        return std::nullopt;
    }
    CardLevelEffect bonuses = m_cardLevelEffect->effectMakeUnit();
    for (const HaloOnUnit& membership : m_listHalo) {
        for (const HitEffect& effect : membership.GetEffects()) {
            if (membership.m_halo->buffId() != kUninheritedAuraId && effect.m_id != EffectId::Status) {
                bonuses.m_effectSelf.emplace_back(effect);
            }
        }
    }
    return bonuses;
}

std::vector<BattleUnitObject*> BattleUnitObject::summon(const UnitCreateParams& ucp, int amount) const {
    // The temporary lives until createUnit returns. Whatever needs the bonuses after that must
    // have its own copy.
    return player().createUnit(ucp, amount, pointerTo(getMakeUnitEffects()));
}

// The overlay rule matters just when a live buff with the same overlay id exists. Under a rule
// other than the three named here, the existing buff stays as it is and the new one is dropped.
void BattleUnitObject::addBuff(SkillTargetData& skillTarget) {
    const SkillTargetBase& row = *skillTarget.m_skillTargetBase;
    Buff* const existing = getBuffByOverlayId(row.m_stOverlayId);
    if (existing == nullptr || row.m_stOverlay == OverlayRule::Stack) {
        m_listBuff.push_back(&GameData::g_store.make<Buff>(skillTarget, this));
    } else if (row.m_stOverlay == OverlayRule::Refresh) {
        existing->overlay();
    } else if (row.m_stOverlay == OverlayRule::Accumulate) {
        existing->OverlayAndReset();
    }
}

Buff* BattleUnitObject::getBuffByOverlayId(int overlayId) const {
    const auto found = std::ranges::find_if(
        m_listBuff, [&](const Buff* buff) { return !buff->m_bIsEnd && buff->OverlayId() == overlayId; });
    return found != m_listBuff.end() ? *found : nullptr;
}

Fix64 BattleUnitObject::GetBuffEffectValue(int effectId) const {
    Fix64 sum;
    for (const Buff* buff : m_listBuff) {
        if (!buff->m_bIsEnd) {
            sum += buff->GetEffectValue(effectId);
        }
    }
    return sum;
}

// The halo is entered twice: in the maker's list, so that ResetHalo can report it when the maker
// changes, and with the troop manager. The maker does not become a member here.
Halo& BattleUnitObject::MakeHalo(SkillTargetData& skillTargetData) {
    auto& halo = GameData::g_store.make<Halo>(skillTargetData, *this);
    m_listMakeHalo.push_back(&halo);
    GameData::g_troopManager.addHalo(halo);
    return halo;
}

bool BattleUnitObject::isInHalo(const Halo& halo) const {
    return std::ranges::find(m_listHalo, &halo, &HaloOnUnit::m_halo) != m_listHalo.end();
}

void BattleUnitObject::AddHalo(Halo& halo) {
    const auto excludes = [&](const HaloOnUnit& membership) {
        // Overlay id 0 means that the halo belongs to no group, so two different halos with id 0
        // can both apply. A halo whose rule is Stack is added without this test.
        return membership.m_halo == &halo ||
               (halo.OverlayId() != 0 && membership.m_halo->OverlayId() == halo.OverlayId());
    };
    if (halo.row().m_stOverlay == OverlayRule::Stack || std::ranges::none_of(m_listHalo, excludes)) {
        m_listHalo.push_back(HaloOnUnit(halo, *this));
    }
}

void BattleUnitObject::RemoveHalo(const Halo& halo) {
    const auto first = std::ranges::find(m_listHalo, &halo, &HaloOnUnit::m_halo);
    if (first != m_listHalo.end()) {
        // Taken out of the list before Remove runs, so that whatever Remove sets off finds the
        // list without it.
        HaloOnUnit membership = std::move(*first);
        m_listHalo.erase(first);
        membership.Remove();
    }
}

void BattleUnitObject::ResetHalo() {
    TroopManager& troops = GameData::g_troopManager;
    for (const Halo* halo : m_listMakeHalo) {
        troops.HaloNeedUpdate(*halo);
    }
    std::ranges::for_each(m_listHalo, &HaloOnUnit::Remove);
    m_listHalo.clear();
    // Comes after the clear, so that memberships are built up from an empty list.
    troops.ResetUnitHalo(*this);
}

} // namespace kelvarra
