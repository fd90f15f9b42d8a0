#pragma once

#include "battle/units/HurtWindow.h"
#include "battle/units/UnitSoldier.h"
#include "net/PacketFwd.pb.h"

#include <optional>
#include <vector>

namespace kelvarra {

class UnitTreasure;

/// The unit that a player steers. It attacks by itself while it stands, tires when it walks, and opens treasures.
class UnitHero : public UnitSoldier {
public:
    static constexpr int kMaxStrength = 100;

    UnitHero(const UnitBase& unitBase, const UnitCreateParams& ucp, Player* player,
             const CardLevelEffect* cardLevelEffect);

    /// Whether the hero tires.
    bool m_bEnableStrength;
    int m_strength = kMaxStrength;

    // The local hero is drawn ahead of the simulation, where the commands still on their way will take it. No rule
    // reads this prediction.
    FixVector3 m_v3RenderPosition;
    FixVector3 m_v3LastRenderPosition;
    /// 1 while the prediction moves, else 0.
    Fix64 m_fixRenderMoveSpeed;
    FixVector3 m_v3RenderFaceDirection;

    void updateRenderPosition(float interpolation) override;
    void recordLastPos() override;
    void onCreate() override;
    void OnLogic(Fix64 dt) override;
    void onDie() override;
    Fix64 getMoveSpeed() const override;
    void doAttackOrMove(Fix64 dt) override;
    void AdjustPosition() override;

    /// Steers by this frame's command; without one the hero stops. A computer player's hero ignores it.
    void SetLogicLastDirection(const Packet::GameOpToClient* op);
    void updateLogicAI(Fix64 dt);
    /// The answer is kept until the hero's next step.
    TargetObject GetNearestUnitInVision();
    void ResetRenderPosition() { m_v3RenderPosition = m_fixv3LogicPosition; }

    /// The hit points recently lost to units whose `m_bAIAvoid` is 2.
    Fix64 CumulativeHurtInLimit2() const { return m_hurtWindow2.sum(); }
    /// The same for 2 and 3.
    Fix64 CumulativeHurtInLimit3() const { return m_hurtWindow3.sum(); }

    bool CheckTreasureInList(const UnitTreasure& treasure) const;
    void CheckTreasure();
    void OpenTreasure();
    void AddTreasure(UnitTreasure& treasure);
    void RemoveTreasure(UnitTreasure& treasure);

protected:
    float viewRemovalDelay() const override { return 3; }
    void recordLoss(Fix64 loss, const BattleUnitObject& maker) override;

private:
    void tryToOpen(UnitTreasure& treasure);
    void showTip(const char* imagePath) const;
    void countLocalMove() const;
    void predict();
    void updateStrength(Fix64 dt);
    void walk();
    void standAndFight(Fix64 dt);

    Fix64 m_strengthNextRecovery;
    Fix64 m_strngthNextDec;
    std::vector<UnitTreasure*> m_listNearbyTreasure;
    std::optional<TargetObject> m_targetInVision;
    Fix64 m_fixNextOpenTreasure = Fix64::One;
    HurtWindow m_hurtWindow2;
    HurtWindow m_hurtWindow3;
};

} // namespace kelvarra
