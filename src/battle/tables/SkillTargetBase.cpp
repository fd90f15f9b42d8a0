/*
 * Fills a stage from 26 items of its table row, read by position and converted to seconds and
 * world units on the way. The target shape has to be read before the item at index 12, because it
 * decides that item's unit. Effects and unit instructions are taken from real arrays; anything
 * else in their place leaves the list empty.
 */
#include "battle/tables/SkillTargetBase.h"

#include "battle/GameData.h"
#include "battle/tables/TableItem.h"

namespace kelvarra {
namespace {

/// Knock-back has a table unit of its own.
constexpr int kKnockBackRatio = 250;

std::vector<Fix64> readHitTimes(const TableItem& item) {
    std::vector<Fix64> times;
    // A lone value stands for a list of one hit time.
    for (const TableItem& time : item.isArray() ? item.elements() : std::vector{item}) {
        times.push_back(time.time());
    }
    return times;
}

} // namespace

SkillTargetBase::SkillTargetBase(int skillId, const TableItem& item) : m_nId(skillId) {
    const TableItem row = item.list();
    m_stCatalog = row[0].as<SkillTargetCatalog>();
    m_stTarget = row[1].as<TargetType>();
    m_stAttackIndex = row[2].time();
    m_stHitIndex = readHitTimes(row[3]);
    m_hitSkin = HitSkin::GetHitSkin(row[4]);
    if (row[5].isArray()) {
        m_stHitEffects = row[5].records<HitEffect>();
    }
    if (row[6].isArray()) {
        m_stMakeUnits = row[6].records<MakeUnitBase>();
    }
    // A table value of 100 gives 0.4: the conversion comes before the division, so the fraction
    // survives.
    m_stBeatBackDistance = Fix64(row[7].integer()) / kKnockBackRatio;
    // Bullets fly at whole units per second.
    m_stBulletSpeed = row[8].integer() / GameData::g_nDistanceRatio;
    m_bulletSkin = BulletSkin(row[9]);
    m_stTargetPos = row[10].as<TargetPosType>();
    m_stTargetDistance = row[11].distance();
    // A fan's item is its full angle, not scaled as a distance: 90 becomes a half-angle of 45.
    m_stTargetExplode = m_stTargetPos == TargetPosType::Fan ? Fix64(row[12].integer()) / 2 : row[12].distance();
    m_stTargetArmor = row[13].integer();
    m_stTargetRace = row[14].as<RaceType>();
    m_stEffectiveArmor = row[15].integer();
    m_stEffectiveRace = row[16].as<RaceType>();
    m_stOverlay = row[17].as<OverlayRule>();
    m_stDuration = row[18].time();
    m_stInterval = row[19].time();
    m_stTargetId = row[20].integer();
    m_stParentId = row[21].integer();
    m_stOverlayId = row[22].integer();
    m_stHurtType = row[23].as<HurtType>();
    m_stForceOnParent = row[24].integer() == 1;
    // The word "null" and a JSON null both mean no sound.
    if (std::string sound = row[25].text(); sound != "null") {
        m_stHitAudio = std::move(sound);
    }
}

} // namespace kelvarra
