#pragma once

#include "battle/tables/CardBase.h"
#include "battle/tables/HitEffect.h"
#include "battle/tables/Kinds.h"
#include "battle/tables/SkillBase.h"

#include <memory>
#include <string>
#include <vector>

namespace kelvarra {

/// A row of the unit table, shared by all units of its id. Distances and speeds are in world units.
struct UnitBase : std::enable_shared_from_this<UnitBase> {
    int m_id = 0;
    std::string m_unitName;
    std::string m_unitSkin;
    /// The card of the same id, if there is one.
    std::shared_ptr<const CardBase> m_cardBase;
    CardType m_unitType = CardType::None;
    std::string m_unitAtkDescription;
    Fix64 m_unitAtkDistance;
    std::string m_unitAtkDistanceDescription;
    int m_unitHp = 0;
    /// For the card screens only: the skills time the attacks.
    Fix64 m_unitAtkSpeed;
    Fix64 m_unitMoveSpeed;
    /// In seconds; 0 is unlimited.
    int m_unitLiveDuration = 0;
    /// The radius that counts for reach.
    Fix64 m_unitWidth;
    /// The radius that others keep clear of.
    Fix64 m_unitBodyWidth;
    Fix64 m_unitHeight;
    /// The height at which hits aim.
    Fix64 m_unitY;
    RaceType m_unitRace = RaceType::None;
    /// The bits of its armour classes. Without any, no filtered search finds the unit.
    int m_unitArmor = 0;
    float m_unitScale = 1;
    int m_unitRemoveDelay = 0;
    int m_unitInBattle = 0;
    Fix64 m_unitVisionDistance;
    /// How far beyond its reach a target may walk and still take a blow that has begun.
    Fix64 m_unitExtraAtkDistance;
    bool m_unitAntiStealth = false;
    std::vector<HitEffect> m_listAddedAttribute;
    /// The normal attack comes first.
    std::vector<SkillBase> m_unitSkills;
    int m_nAICatalog = 0;
    int m_nAISort = 0;
    /// 1: computer heroes keep out of its reach. 2: its damage counts in both hurt windows. 3: in window 3 only.
    int m_bAIAvoid = 0;

    explicit UnitBase(const TableItem& item);

    bool isStructure() const { return m_unitType == CardType::Building || m_unitType == CardType::ArsenalTower; }
};

} // namespace kelvarra
