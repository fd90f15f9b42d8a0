/*
 * Keeps the queue of orders and carries out the one at its front. followOrder only steers the
 * hero; an order leaves the queue through OnPickTreasure, OnMovePositionFinish or
 * RemoveFirstOprator.
 */
#include "ai/PlayerAI.h"
#include "battle/GameData.h"
#include "battle/Required.h"
#include "battle/units/UnitHero.h"

namespace kelvarra {

using OrderKind = AIOprator::AIOpratorType;

void PlayerAI::RemoveFirstOprator() {
    if (!m_listOprator.empty()) {
        m_listOprator.pop_front();
    }
}

void PlayerAI::OnPickTreasure(UnitTreasure& treasure) {
    Player::OnPickTreasure(treasure);
    // Only the front is looked at: an order to pick up a treasure that waits behind another one
    // stays.
    if (const AIOprator* const order = FirstOprator(); order != nullptr && order->m_type == OrderKind::PickTreasure) {
        RemoveFirstOprator();
    }
}

void PlayerAI::OnMovePositionFinish(const FixVector3& position) {
    // The position is captured by value because erase_if shifts the remaining orders, which would
    // change a reference into the queue midway.
    std::erase_if(m_listOprator, [position](const AIOprator& order) {
        return order.m_type == OrderKind::Move && order.m_fixV3MoveTarget == position;
    });
}

/// Takes a copy, since walking or attacking may remove the order from the queue.
void PlayerAI::followOrder(AIOprator order) {
    if (order.m_type == OrderKind::PickTreasure && hero().CanMove()) {
        hero().MoveToTarget(required(order.m_Target, "the treasure of an order"));
    }
    // A Move order attacks too whenever it can; walking comes after a failed attack.
    if ((order.m_type != OrderKind::Move && order.m_type != OrderKind::AttackUnit) || tryToAttack()) {
        return;
    }
    if (hasTargetInReach() || !hero().CanMove()) {
        stopHero();
    } else if (order.m_type == OrderKind::Move) {
        hero().MoveToPosition(order.m_fixV3MoveTarget, GameData::g_fixMoveCompletedThreshold);
    } else {
        hero().MoveToTarget(required(order.m_Target, "the target of an order"));
    }
}

} // namespace kelvarra
