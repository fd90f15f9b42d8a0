#pragma once

#include "battle/units/BattleUnitObject.h"

namespace kelvarra {

/// A unit that walks and fights. Buildings and heroes build on it.
class UnitSoldier : public BattleUnitObject {
public:
    using BattleUnitObject::BattleUnitObject;

    /// Steps off blocked ground toward the player's hero.
    FixVector3 RetrievePosition(const FixVector3& pos) override;
    void onCreate() override;
    void OnLogic(Fix64 dt) override;
    void onDie() override;
    void doAttackOrMove(Fix64 dt) override;

    /// Starts the skills that wait for the first enemy in sight and for the first in reach.
    void onEnterBattle();
    void FollowHero();

private:
    void doFirstSkillOn(SkillTriggerType trigger);
    void enterBattle();
    bool isReadyToStrike();
    BattleUnitObject* chooseDestination();
    BattleUnitObject* enemySeenByHero() const;
    BattleUnitObject* firstEnemyHero() const;
};

} // namespace kelvarra
