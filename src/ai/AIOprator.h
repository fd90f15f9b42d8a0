#pragma once

#include "math/FixVector3.h"

namespace kelvarra {

class BattleUnitObject;

/// An order for a computer player's hero.
struct AIOprator {
    /// An order that the hero does not act on (the last two, and None) only keeps it from doing anything else.
    enum class AIOpratorType { None = 0, Move = 1, AttackUnit = 2, PickTreasure = 3, ProtectUnit = 4, Idle = 5 };

    AIOpratorType m_type = AIOpratorType::None;
    int m_nPriority = 0;
    bool m_bAttackFree = true;
    FixVector3 m_fixV3MoveTarget;
    /// May have died since.
    BattleUnitObject* m_Target = nullptr;

    static AIOprator Move(const FixVector3& position) {
        return {.m_type = AIOpratorType::Move, .m_fixV3MoveTarget = position};
    }
    static AIOprator AttackUnit(BattleUnitObject& unit) {
        return {.m_type = AIOpratorType::AttackUnit, .m_Target = &unit};
    }
    static AIOprator PickTreasure(BattleUnitObject& treasure) {
        return {.m_type = AIOpratorType::PickTreasure, .m_Target = &treasure};
    }
    static AIOprator ProtectUnit(BattleUnitObject& unit) {
        return {.m_type = AIOpratorType::ProtectUnit, .m_Target = &unit};
    }
    static AIOprator Idle() { return {.m_type = AIOpratorType::Idle}; }
};

} // namespace kelvarra
