#pragma once

#include "battle/IdTable.h"
#include "battle/players/TargetObject.h"
#include "battle/skills/HurtObject.h"
#include "battle/tables/SkillTargetBase.h"
#include "battle/tables/UnitBase.h"

#include <vector>

namespace kelvarra {

class BulletObject;
class LineBulletObject;
class Player;
class SkillData;

/// The summed level bonuses of one stage, by effect id.
using StageBonuses = IdTable<int>;

/// One stage of one unit's skill, with the card level's bonuses applied.
class SkillTargetData {
public:
    SkillTargetData(SkillData& skill, const SkillTargetBase& row, const StageBonuses* bonuses);
    SkillTargetData(const SkillTargetData&) = delete;
    SkillTargetData& operator=(const SkillTargetData&) = delete;

    /// Neither is ever null.
    SkillData* m_skill;
    const SkillTargetBase* m_skillTargetBase;
    std::vector<HitEffect> m_listEffects;
    /// The actions since the last start. For an aura stage, not zero once the aura exists.
    int m_nHurtIndex = 0;
    /// The pending hit times.
    std::vector<Fix64> m_listHurt;
    std::vector<SkillTargetData*> m_listChildren;
    Fix64 m_fixTargetDis;
    Fix64 m_fixDuration;
    Fix64 m_fixInterval;
    /// The delay of the hits.
    Fix64 m_fixAttackIdx;
    /// The targets chosen when the skill started.
    std::vector<TargetObject> m_listLockedTargets;
    std::vector<BulletObject*> m_cacheBullets;

    BattleUnitObject& caster() const;
    /// The stage's own reach for a fan or a circle, even when that is 0; otherwise the skill's.
    Fix64 AttackDistance() const;
    void AddChildTarget(SkillTargetData& child) { m_listChildren.push_back(&child); }

    void start(const TargetObject* target, Player* replaceMaker);
    /// Makes at most one hit that is due.
    void tick(Fix64 fixAccumilatedTime);
    void LateHurtTime(Fix64 dt);
    void stop() { m_listHurt.clear(); }
    void Clear() { m_nHurtIndex = 0; }

    /// Chooses by side, reach, shape and the effective filters.
    std::vector<TargetObject> getTargets() const;
    bool checkRace(RaceType race) const {
        return m_skillTargetBase->m_stTargetRace == RaceType::None || m_skillTargetBase->m_stTargetRace == race;
    }
    bool checkTargetArmor(int armor) const { return isArmorIn(armor, m_skillTargetBase->m_stTargetArmor); }
    bool checkEffectiveArmor(int armor) const { return isArmorIn(armor, m_skillTargetBase->m_stEffectiveArmor); }
    /// Both target filters.
    bool accepts(const UnitBase& unit) const {
        return checkTargetArmor(unit.m_unitArmor) && checkRace(unit.m_unitRace);
    }

    void doAction(const TargetObject* target, Player* replaceMaker);
    HurtObject makeHurtObject(const std::vector<HitEffect>& effects, BattleUnitObject* target);
    void DoChildAction(const TargetObject* target);
    /// Null when no card fits.
    static const CardBase* GetRandomCard(MakeUnitBase::MakeUnitRace race, MakeUnitBase::MakeUnitCardType type,
                                         const Player& player);
    void createHalo() {}

    /// The first pooled bullet of exactly that kind that has ended, or null.
    BulletObject* GetFreeBullet() const;
    LineBulletObject* GetFreeLineBullet() const;
    void CacheBullet(BulletObject& bullet) { m_cacheBullets.push_back(&bullet); }
    /// Removes the views of the pooled bullets and empties the pool. Bullets in flight fly on.
    void Destory();

private:
    static bool isArmorIn(int armor, int mask) { return armor != 0 && (mask == 0 || (armor & ~mask) == 0); }

    void applyBonus(int effectId, int value);
    bool hasOwnReach() const;
    void lockTargets();
    void actOrSchedule(const TargetObject* target, Player* replaceMaker);
    void actAsChild(const TargetObject* target);
};

} // namespace kelvarra
