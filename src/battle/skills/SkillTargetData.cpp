/*
 * Carries one stage of a skill from its start to its hits. The constructor copies the row's
 * figures and adds the level bonuses to the copies, so stages built from the same row do not
 * affect each other. A start may lock targets, then acts at once, queues hit times or asks for an
 * aura; later ticks take the queued times one by one. SkillFix does the acting and the damage
 * sums, with this object as the shared state.
 */
#include "battle/skills/SkillTargetData.h"

#include "battle/GameData.h"
#include "battle/bullets/LineBulletObject.h"
#include "battle/skills/SkillFix.h"
#include "battle/tables/CardManager.h"
#include "battle/units/BattleUnitObject.h"
#include "net/NetPacket.pb.h"

#include <algorithm>
#include <typeinfo>

namespace kelvarra {
namespace {

/// In a single room a computer player is spared the cheapest random cards.
constexpr int kCheapestComputerCard = 3;

// Comparing the exact type keeps a line bullet from being handed out as a plain one, which a
// dynamic_cast would allow. The bullet stays in the pool and can be found again until its m_bEnd
// is reset.
template <typename Kind>
Kind* firstFinished(const std::vector<BulletObject*>& pool) {
    for (BulletObject* bullet : pool) {
        if (bullet->m_bEnd && typeid(*bullet) == typeid(Kind)) {
            return static_cast<Kind*>(bullet);
        }
    }
    return nullptr;
}

} // namespace

SkillTargetData::SkillTargetData(SkillData& skill, const SkillTargetBase& row, const StageBonuses* bonuses)
    : m_skill(&skill),
      m_skillTargetBase(&row),
      m_listEffects(row.m_stHitEffects),
      m_fixTargetDis(row.m_stTargetDistance),
      m_fixDuration(row.m_stDuration),
      m_fixInterval(row.m_stInterval),
      m_fixAttackIdx(row.m_stAttackIndex) {
    if (bonuses != nullptr) {
        for (const auto& [effectId, value] : *bonuses) {
            applyBonus(effectId, value);
        }
    }
}

void SkillTargetData::applyBonus(int effectId, int value) {
    switch (effectId) {
    case EffectId::AttackDistance:
        m_fixTargetDis += Fix64(value) / GameData::g_nDistanceRatio;
        break;
    case EffectId::AttackDelay:
        m_fixAttackIdx += value;
        break;
    case EffectId::Duration:
        m_fixDuration += value;
        break;
    case EffectId::Interval:
        m_fixInterval += value;
        break;
    default:
        // A row effect of 10 with a bonus of 3 becomes 13. An id that the row lacks becomes an
        // effect of its own, so a level can add effects.
        if (const auto effect = std::ranges::find(m_listEffects, effectId, &HitEffect::m_id);
            effect != m_listEffects.end()) {
            effect->m_value += value;
        } else {
            m_listEffects.emplace_back(effectId, value);
        }
    }
}

BattleUnitObject& SkillTargetData::caster() const {
    return *m_skill->m_unit;
}

bool SkillTargetData::hasOwnReach() const {
    const TargetPosType shape = m_skillTargetBase->m_stTargetPos;
    return shape == TargetPosType::Fan || shape == TargetPosType::Circle;
}

Fix64 SkillTargetData::AttackDistance() const {
    return hasOwnReach() ? m_fixTargetDis : m_skill->m_fixAttackDistance;
}

void SkillTargetData::start(const TargetObject* target, Player* replaceMaker) {
    // A spell chooses its targets only when it acts.
    if (caster().m_type != CardType::Magic) {
        lockTargets();
    }
    const SkillTargetCatalog catalog = m_skillTargetBase->m_stCatalog;
    if (catalog == SkillTargetCatalog::Skill || catalog == SkillTargetCatalog::Buff) {
        actOrSchedule(target, replaceMaker);
    } else if (catalog == SkillTargetCatalog::Halo && m_nHurtIndex == 0) {
        // The index keeps a later start from making a second aura; Clear() lifts that bar.
        caster().MakeHalo(*this);
        m_nHurtIndex = 1;
    }
}

void SkillTargetData::lockTargets() {
    // The search runs before the lock changes, so a fan is aimed at the unit that the caster had
    // locked until now.
    m_listLockedTargets = getTargets();
    if (!m_listLockedTargets.empty()) {
        caster().setLockedAttackUnit(m_listLockedTargets.front().m_target);
    }
}

// Without a delay the row's hit times are not used. With a delay of 5 and hit times 0 and 3, hits
// are queued for 5 and 8, and `target` and `replaceMaker` are dropped, because tick() acts with
// null for both.
void SkillTargetData::actOrSchedule(const TargetObject* target, Player* replaceMaker) {
    m_nHurtIndex = 0;
    if (m_fixAttackIdx == 0) {
        doAction(target, replaceMaker);
        return;
    }
    for (const Fix64 hitTime : m_skillTargetBase->m_stHitIndex) {
        m_listHurt.push_back(m_fixAttackIdx + hitTime);
    }
}

void SkillTargetData::tick(Fix64 fixAccumilatedTime) {
    if (!m_listHurt.empty() && fixAccumilatedTime >= m_listHurt.front()) {
        // Removed before acting, so whatever the action does to the list concerns only later hits.
        // With 5 and 8 queued, a tick at 9 makes the first hit and the next tick the second.
        m_listHurt.erase(m_listHurt.begin());
        doAction(nullptr, nullptr);
    }
}

void SkillTargetData::LateHurtTime(Fix64 dt) {
    for (Fix64& hitTime : m_listHurt) {
        hitTime += dt;
    }
}

void SkillTargetData::doAction(const TargetObject* target, Player* replaceMaker) {
    SkillFix::doAction(*this, target, replaceMaker);
}

HurtObject SkillTargetData::makeHurtObject(const std::vector<HitEffect>& effects, BattleUnitObject* target) {
    return SkillFix::makeHurtObject(*this, effects, target);
}

void SkillTargetData::DoChildAction(const TargetObject* target) {
    for (SkillTargetData* child : m_listChildren) {
        child->actAsChild(target);
    }
}

// With no target, a stage forced onto its parent's target does nothing, even on the Self side, and
// neither does one for the All side. The remaining sides then pick their own targets.
void SkillTargetData::actAsChild(const TargetObject* target) {
    if (target == nullptr && m_skillTargetBase->m_stForceOnParent) {
        return;
    }
    const TargetType side = m_skillTargetBase->m_stTarget;
    if (side == TargetType::Self) {
        const TargetObject itself(&caster(), &caster());
        doAction(&itself, nullptr);
    } else if (side != TargetType::All ||
               (target != nullptr && checkTargetArmor(target->m_target->m_unitBase->m_unitArmor))) {
        doAction(target, nullptr);
    }
}

const CardBase* SkillTargetData::GetRandomCard(MakeUnitBase::MakeUnitRace race, MakeUnitBase::MakeUnitCardType type,
                                               const Player& player) {
    const bool isSpared =
        player.m_bAiOpen && GameData::g_GameType == Packet::ROOM_SINGLE && GameData::connection().initPacket();
    // Values other than Me are cast as they stand, so both enums must keep the same number for the
    // same race.
    const RaceType cardRace = race == MakeUnitBase::MakeUnitRace::Me ? player.m_raceType : static_cast<RaceType>(race);
    return CardManager::Instance().GetRandomCard(cardRace, type, isSpared ? kCheapestComputerCard : 0);
}

BulletObject* SkillTargetData::GetFreeBullet() const {
    return firstFinished<BulletObject>(m_cacheBullets);
}

LineBulletObject* SkillTargetData::GetFreeLineBullet() const {
    return firstFinished<LineBulletObject>(m_cacheBullets);
}

void SkillTargetData::Destory() {
    std::ranges::for_each(m_cacheBullets, &BulletObject::Clear);
    m_cacheBullets.clear();
    // The calls recurse through the children, so a stage must never be its own descendant.
    std::ranges::for_each(m_listChildren, &SkillTargetData::Destory);
}

} // namespace kelvarra
