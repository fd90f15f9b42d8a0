#pragma once

#include "ai/AIOprator.h"
#include "battle/players/Player.h"

#include <deque>
#include <memory>
#include <vector>

namespace kelvarra {

struct AISelectCard;

/// A player whose commands are computed instead of received.
///
/// Every client computes them inside the logic frame, so they never cross the network, and the number and the order
/// of its random draws are part of the lockstep contract. It steers its hero directly, one step a frame; cards go
/// through the frame command like anybody's. The decision is spread by subject over PlayerAI.cpp, PlayerAICards.cpp,
/// PlayerAIRetreat.cpp and PlayerAIOrders.cpp.
class PlayerAI : public Player {
public:
    /// `aiTime` is the time between card decisions, in hundredths of a second; `aiType` chooses the card rules.
    PlayerAI(int playerId, int index, int aiTime, int aiType);
    /// For `PlayerKinds::computer`.
    static std::unique_ptr<Player> make(int playerId, int index, int aiTime, int aiType);

    int AiType() const { return m_nAiType; }

    /// Ignores the received command and stores its own decision.
    void SetLastLogicOpt(const Packet::GameOpToClient* op) override;
    /// The decision of one logic frame.
    Packet::GameOpToClient logicAI();

    // The hero's orders, which the map gives.

    void AddFirstOprator(const AIOprator& oprator) { m_listOprator.push_front(oprator); }
    void AddLastOprator(const AIOprator& oprator) { m_listOprator.push_back(oprator); }
    void AddOprator(const AIOprator& oprator) { AddLastOprator(oprator); }
    /// Null for an empty queue. The pointer lasts until the queue changes.
    const AIOprator* FirstOprator() const { return m_listOprator.empty() ? nullptr : &m_listOprator.front(); }
    void RemoveFirstOprator();
    /// Any treasure fulfils an order to pick one up.
    void OnPickTreasure(UnitTreasure& treasure) override;
    /// Ends every order to move to `position`.
    void OnMovePositionFinish(const FixVector3& position) override;

    // Cards.

    /// When a decision is due, draws, swaps the hand or plays a card, by writing to `op`.
    void placeCardAI(Packet::GameOpToClient& op);
    /// The card of the first rule that holds for `player` and matches one; null when there is none.
    CardData* SelectCard(const PlayerAI& player) const;
    /// A random one of the hand cards that pass the filters, or null. A single match costs no draw.
    CardData* getCardAI(int catalog, int sort, int cardId) const;
    /// The number of soldier cards in the hand.
    int GetUnitCardAmount() const { return static_cast<int>(soldierCards().size()); }

    // Danger. These need a hero, and answer `FixVector3::Infinity` when they find no point.

    /// The nearest safe point just outside the attacker's reach.
    FixVector3 GetAvoidPoint(const BattleUnitObject& attacker, Fix64 attackDistance) const;
    /// A random point in the quadrant with the fewest enemies that count in hurt window `avoid`.
    FixVector3 GetAvoidPointFromMultiAttacker(int avoid) const;
    /// Where the enemy stands that must not be left alive any longer, unless the hero is already within `thresold` of
    /// it, which this sets.
    FixVector3 GetUnitPositionLongestTime(Fix64& thresold) const;
    bool CheckHeroHurtInFrames2() const;
    bool CheckHeroHurtInFrames3() const;

private:
    /// What became of the errand to a treasure or a tower in this frame.
    enum class Errand { None, Walking, WaitingForEnergy };
    /// What a look at the enemies came to.
    enum class Reaction { None, Moved, HoldsGround };

    UnitHero& hero() const;
    Fix64 distanceTo(const BattleUnitObject& unit) const;
    void stopHero() const;
    bool tryToAttack() const;
    bool hasTargetInReach() const;

    void commandHero(Packet::GameOpToClient& op);
    bool hasLiveLock() const;
    bool isWorthAnErrand(BattleUnitObject& unit);
    Errand runErrand(Packet::GameOpToClient& op);
    Errand startErrand();
    Errand fetchTreasure(UnitTreasure& treasure) const;
    Errand manTower(BattleUnitObject& tower, Packet::GameOpToClient& op);
    void fightOrChase(bool waiting);
    void chase();

    std::vector<CardData*> soldierCards() const;
    bool shouldDrawCard() const;
    bool shouldChangeCards() const;
    bool isPlayable(const CardData& card) const;
    bool lacksTarget(const CardBase& card) const;
    Fix64 frontLine() const;
    bool tryToPlay(const CardData& card, Packet::GameOpToClient& op) const;
    static void play(const CardData& card, const FixVector3& point, Packet::GameOpToClient& op);

    bool keepOutOfDanger();
    bool retreat();
    bool moveTo(const FixVector3& point, Fix64 threshold = Fix64::Zero);
    bool escapePoison();
    Reaction reactToEnemies();
    bool huntLongLivedUnit();

    void followOrder(AIOprator order);

    /// The enemy hero that it chases when it has nothing else to do. Chosen once.
    UnitHero* m_lockHero = nullptr;
    Fix64 m_fixNextPlaceCard;
    std::deque<AIOprator> m_listOprator;
    /// The treasure or neutral tower that the hero is on an errand to.
    BattleUnitObject* m_lockTreasure = nullptr;
    /// Whether the hero is on its way to `m_fixAvoidPosition`.
    bool m_bAvoided = false;
    FixVector3 m_fixAvoidPosition;
    Fix64 m_fixAvoidThreshold;
    Fix64 m_fixAiTime;
    Fix64 m_fixCheckUnitLongestTime;
    int m_nAiType;
    std::shared_ptr<const std::vector<AISelectCard>> m_listAISelectCard;
};

} // namespace kelvarra
