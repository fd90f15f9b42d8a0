/*
 * Turns a neutral tower into a spawner once it is given a card. AcceptCard stores the request and
 * the owner, OnLogic waits for the batch to die and counts down, and CreateUnit fills
 * m_listMakeUnits again. The list and the units' m_beckonUnit links point at each other, and
 * AddUnit sets both ends.
 */
#include "battle/units/UnitArsenalTower.h"

#include "battle/Lists.h"
#include "battle/Required.h"
#include "battle/players/Player.h"

#include <algorithm>

namespace kelvarra {
namespace {

/// Seconds from the death of one batch to the next.
constexpr Fix64 kBatchDelay = 1;

} // namespace

void UnitArsenalTower::onCreate() {
    becomeKind(CardType::ArsenalTower, false, false);
    createView();
}

void UnitArsenalTower::AcceptCard(Player& maker, const UnitCreateParams& ucp, const CardLevelEffect* effect) {
    if (m_ucp) {
        return;
    }
    m_ucp = ucp;
    // The stored request serves all later batches, so these changes are made once, here.
    m_ucp->hpRatio = Fix64::One;
    m_ucp->moveToEmenyHero = true;
    m_ucp->maker = this;
    m_effect = copyOf(effect);
    m_currentPlayer = &maker;
    SetPlayer(maker);
    if (m_viewController) {
        m_viewController->SetCard(ucp.unitId);
    }
}

void UnitArsenalTower::OnLogic(Fix64 dt) {
    if (!m_ucp || !isMakeUnitDie()) {
        return;
    }
    // An empty list counts as dead, so the first batch takes this path too. One tick arms the
    // timer and later ones run it down: with a dt of 0.5 it goes 1, 0.5, 0, and the batch appears
    // on the third. A live unit added meanwhile halts the countdown.
    if (m_nextMakeTime <= 0) {
        m_nextMakeTime = kBatchDelay;
        return;
    }
    m_nextMakeTime -= dt;
    if (m_nextMakeTime <= 0) {
        ClearMakeUnits();
        if (OnSkillStart) {
            OnSkillStart("attack1", nullptr, nullptr);
        }
        CreateUnit();
    }
}

bool UnitArsenalTower::isMakeUnitDie() const {
    return std::ranges::all_of(m_listMakeUnits, &BattleUnitObject::IsDie);
}

void UnitArsenalTower::ClearMakeUnits() {
    for (BattleUnitObject* unit : m_listMakeUnits) {
        // The link is cut while the list still knows the unit.
        unit->m_beckonUnit = nullptr;
    }
    m_listMakeUnits.clear();
}

void UnitArsenalTower::CreateUnit() {
    if (m_currentPlayer == nullptr) {
        return;
    }
    for (BattleUnitObject* unit :
         m_currentPlayer->createUnit(required(m_ucp, "the tower's card"), 1, pointerTo(m_effect))) {
        AddUnit(*unit);
        if (m_normalAttack != nullptr) {
            unit->addBuff(m_normalAttack->getMainTarget());
        }
    }
}

void UnitArsenalTower::AddUnit(BattleUnitObject& unit) {
    unit.m_beckonUnit = this;
    m_listMakeUnits.push_back(&unit);
}

void UnitArsenalTower::RemoveUnit(BattleUnitObject& unit) {
    removeFirst(m_listMakeUnits, &unit);
}

} // namespace kelvarra
