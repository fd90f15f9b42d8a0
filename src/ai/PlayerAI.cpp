/*
 * Decides what a computer player does in one logic frame. SetLastLogicOpt stores the command that
 * logicAI computes, and commandHero runs stages that can end the frame early: walking on an errand
 * leaves out the card decision and the danger check, and a frame spent on danger leaves out orders
 * and fighting. Cards are written to `op`, while the hero is moved at once. The stages share
 * `m_lockTreasure`, the target of the errand, and `m_fixNextPlaceCard`, with which an errand holds
 * back the card stage.
 */
#include "ai/PlayerAI.h"

#include "ai/AIManager.h"
#include "ai/Survey.h"
#include "battle/GameData.h"
#include "battle/Required.h"
#include "battle/units/Reach.h"
#include "battle/units/UnitHero.h"
#include "battle/units/UnitTreasure.h"
#include "math/SRandom.h"
#include "net/NetPacket.pb.h"

namespace kelvarra {
namespace {

constexpr float kHundredthsPerSecond = 100;
/// Seconds without a card decision after a card has gone to a tower.
constexpr Fix64 kPauseAfterManningTower = 3;

} // namespace

// An `aiTime` of 150 becomes 1.5 seconds. The card rules are fetched here once, so AIManager must
// be loaded first; with empty tables getAISelectCard throws std::logic_error and no player is
// built.
PlayerAI::PlayerAI(int playerId, int index, int aiTime, int aiType)
    : Player(playerId, index),
      m_fixAiTime(static_cast<float>(aiTime) / kHundredthsPerSecond),
      m_nAiType(aiType),
      m_listAISelectCard(AIManager::Instance().getAISelectCard(aiType)) {
    m_bAiOpen = true;
}

std::unique_ptr<Player> PlayerAI::make(int playerId, int index, int aiTime, int aiType) {
    return std::make_unique<PlayerAI>(playerId, index, aiTime, aiType);
}

void PlayerAI::SetLastLogicOpt(const Packet::GameOpToClient* /*op*/) {
    m_lastOpt = std::make_unique<Packet::GameOpToClient>(logicAI());
}

Packet::GameOpToClient PlayerAI::logicAI() {
    Packet::GameOpToClient op;
    if (GameData::map().AIStop) {
        return op;
    }
    // The face-to-face branch touches no hero, so it comes before the check for one. On other maps
    // a player without a live hero plays no cards either.
    if (isFaceToFace()) {
        placeCardAI(op);
    } else if (liveHero() != nullptr) {
        commandHero(op);
    }
    return op;
}

/// From the most urgent down: an errand, a card, danger, the map's orders, and last the enemy hero.
void PlayerAI::commandHero(Packet::GameOpToClient& op) {
    // While the hero is on its way out of danger no errand is run, as its MoveToTarget would
    // compete with the walk to `m_fixAvoidPosition`.
    const Errand errand = hero().CanMove() && !m_bAvoided ? runErrand(op) : Errand::None;
    if (errand == Errand::Walking) {
        return;
    }
    placeCardAI(op);
    if (keepOutOfDanger()) {
        return;
    }
    if (const AIOprator* const order = FirstOprator()) {
        followOrder(*order);
    } else {
        fightOrChase(errand == Errand::WaitingForEnergy);
    }
}

UnitHero& PlayerAI::hero() const {
    return required(m_hero, "the computer player's hero");
}

Fix64 PlayerAI::distanceTo(const BattleUnitObject& unit) const {
    return FixVector3::Distance(hero().m_fixv3LogicPosition, unit.m_fixv3LogicPosition);
}

void PlayerAI::stopHero() const {
    hero().m_fixCurrentMoveSpeed = Fix64::Zero;
}

bool PlayerAI::tryToAttack() const {
    return hero().CanAttack() && hero().Attack(true);
}

/// Also turns the hero to that target.
bool PlayerAI::hasTargetInReach() const {
    return hero().checkSkillCanRelease(hero().m_normalAttack);
}

// A killed target counts as no lock, so runErrand looks for a new one and overwrites the pointer.
bool PlayerAI::hasLiveLock() const {
    return m_lockTreasure != nullptr && !m_lockTreasure->m_bKilled;
}

PlayerAI::Errand PlayerAI::runErrand(Packet::GameOpToClient& op) {
    if (!hasLiveLock()) {
        return startErrand();
    }
    if (auto* const treasure = dynamic_cast<UnitTreasure*>(m_lockTreasure)) {
        return fetchTreasure(*treasure);
    }
    return m_bAIPlaceCardInArsenalTower ? manTower(*m_lockTreasure, op) : Errand::None;
}

// Takes the first suitable unit in list order, which need not be the nearest. Walking starts in
// the same frame, and the lock makes later frames continue the errand instead of searching again.
PlayerAI::Errand PlayerAI::startErrand() {
    if (GameData::g_GameType != Packet::ROOM_SINGLE) {
        return Errand::None;
    }
    const Fix64 vision = hero().m_unitBase->m_unitVisionDistance;
    for (BattleUnitObject* unit : required(GameData::map().m_player, "the neutral player").m_listUnits) {
        if (!unit->m_bKilled && isCloserThan(hero().m_fixv3LogicPosition, unit->m_fixv3LogicPosition, vision) &&
            isWorthAnErrand(*unit)) {
            hero().MoveToTarget(*unit);
            m_lockTreasure = unit;
            return Errand::Walking;
        }
    }
    return Errand::None;
}

bool PlayerAI::isWorthAnErrand(BattleUnitObject& unit) {
    if (auto* const treasure = dynamic_cast<UnitTreasure*>(&unit)) {
        return m_arenaLevel >= GameData::g_nAIPickTreasureLevel &&
               GameData::map().CanPickupTreasure(*treasure, *this) == PickCheckResult::OK &&
               m_nEnergy >= treasure->m_useEnergy;
    }
    return unit.m_unitBase->m_unitType == CardType::ArsenalTower && m_bAIPlaceCardInArsenalTower &&
           GetUnitCardAmount() > 0;
}

/// The hero opens the treasure by itself, once it is near and the energy is there.
PlayerAI::Errand PlayerAI::fetchTreasure(UnitTreasure& treasure) const {
    if (!hero().CheckTreasureInList(treasure)) {
        hero().MoveToTarget(treasure);
        return Errand::Walking;
    }
    // Reported as waiting rather than None, so that fightOrChase does not send the hero after an
    // enemy and away from the treasure.
    if (m_nEnergy < treasure.m_useEnergy) {
        stopHero();
        return Errand::WaitingForEnergy;
    }
    return Errand::None;
}

PlayerAI::Errand PlayerAI::manTower(BattleUnitObject& tower, Packet::GameOpToClient& op) {
    if (distanceTo(tower) > GameData::g_fixPlaceCardSizeUnit) {
        hero().MoveToTarget(tower);
        return Errand::Walking;
    }
    const std::vector<CardData*> soldiers = soldierCards();
    if (soldiers.empty()) {
        return Errand::None;
    }
    // The card is drawn again in each frame of waiting, so the wait ends once a draw falls on a
    // card that the energy covers, not necessarily the first one drawn.
    const CardData& card = *soldiers.at(SRandom::Next(static_cast<int>(soldiers.size())));
    if (m_nEnergy < card.m_cardBase->m_nCardEnergy) {
        return Errand::WaitingForEnergy;
    }
    play(card, tower.m_fixv3LogicPosition, op);
    // Must be set before returning: commandHero calls placeCardAI next in this same frame, and the
    // later time makes that return at once instead of writing another card over this one in `op`.
    // Played at second 40, the next decision comes at 43.
    m_fixNextPlaceCard = GameData::g_fixGameLogicTime + kPauseAfterManningTower;
    // Frees the hero, since keepOutOfDanger ignores danger as long as the lock is live.
    m_lockTreasure = nullptr;
    return Errand::None;
}

void PlayerAI::fightOrChase(bool waiting) {
    const bool engaged = hasTargetInReach();
    if (engaged) {
        stopHero(); // Only a unit that stands can attack.
    }
    if (tryToAttack()) {
        return;
    }
    // With a target in reach but no attack possible in this frame, the hero stands and tries again
    // in the next one rather than walking off.
    if (engaged || waiting || !hero().CanMove()) {
        stopHero();
    } else {
        chase();
    }
}

/// The draw may fall on a player without a hero; then the next frame draws again.
void PlayerAI::chase() {
    // The pointer stays set when the locked hero is killed, so there is no second draw; the own
    // hero stands still for as long as the target is dead.
    if (m_lockHero == nullptr) {
        const std::vector<Player*> enemies = GameData::g_troopManager.getEnemyPlayer(troop(), true);
        if (!enemies.empty()) {
            m_lockHero = enemies.at(SRandom::Next(static_cast<int>(enemies.size())))->m_hero;
        }
    }
    if (m_lockHero == nullptr || m_lockHero->m_bKilled) {
        stopHero();
    } else {
        hero().MoveToTarget(*m_lockHero);
    }
}

} // namespace kelvarra
