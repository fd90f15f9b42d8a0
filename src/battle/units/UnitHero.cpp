/*
 * Runs the unit that a player steers. SetLogicLastDirection turns a command into a direction and a
 * speed, and OnLogic acts on them: it looks after treasures and stamina, then walks if the speed
 * is above zero, or else stands and fights. A computer player's hero takes a separate branch. For
 * the local player a second, render position runs ahead of the logic one; predict rebuilds it from
 * commands not yet simulated, and standAndFight brings the two together once nothing is
 * outstanding.
 */
#include "battle/units/UnitHero.h"

#include "battle/GameData.h"
#include "battle/Ground.h"
#include "battle/Lists.h"
#include "battle/players/Tips.h"
#include "battle/units/Reach.h"
#include "battle/units/UnitTreasure.h"
#include "net/NetPacket.pb.h"

#include <glm/common.hpp>

#include <algorithm>

namespace kelvarra {
namespace {

/// Stamina per second.
constexpr int kStrengthRecovery = 8;
// Stamina lost per second of walking. A full 100 lasts 15 seconds: 14 leave 2, and the next is
// clamped to 0.
constexpr int kStrengthDrain = 7;
constexpr Fix64 kExhaustedSpeedFactor{0.6F};

constexpr Fix64 kTreasureReach = 1;
/// Seconds between two tries to open a treasure.
constexpr Fix64 kTreasureRetry = 1;

constexpr int kFullStick = 100;

/// The direction of a command's stick, not normalised; none while the stick rests.
template <typename Command>
std::optional<FixVector3> stickDirection(const Command& command) {
    if (command.x() == 0 && command.y() == 0) {
        return std::nullopt;
    }
    // The stick's x becomes world x and its y becomes world z. (250, -50) is clamped to (100, -50)
    // and gives (1, 0, -0.5). As the length is kept, a half-pushed stick walks half as far.
    const auto axis = [](int value) {
        return Fix64(static_cast<float>(std::clamp(value, -kFullStick, kFullStick)) / kFullStick);
    };
    return FixVector3(axis(command.x()), 0, axis(command.y()));
}

/// Adds `dt` to `timer`. True when that completes a second, which is then taken off.
bool passesSecond(Fix64& timer, Fix64 dt) {
    timer += dt;
    if (timer < 1) {
        return false;
    }
    // Keeps the remainder, so that no time is lost: 0.95 plus 0.1 completes a second and leaves
    // 0.05. One call completes at most one second, however large `dt` is.
    timer -= 1;
    return true;
}

} // namespace

UnitHero::UnitHero(const UnitBase& unitBase, const UnitCreateParams& ucp, Player* player,
                   const CardLevelEffect* cardLevelEffect)
    : UnitSoldier(unitBase, ucp, player, cardLevelEffect),
      m_bEnableStrength(ucp.EnableStrength),
      m_hurtWindow2(GameData::g_nAIHeroHurtInFrame),
      m_hurtWindow3(GameData::g_nAIHeroHurtInFrame) {}

void UnitHero::onCreate() {
    becomeKind(CardType::Hero, true, true);
    // Relies on the logic position being set already, and comes before the view is made.
    ResetRenderPosition();
    loadProperties();
    createView();
}

void UnitHero::onDie() {
    UnitSoldier::onDie();
    player().OnHeroDie();
    GameData::map().OnHeroDie(*this);
}

void UnitHero::SetLogicLastDirection(const Packet::GameOpToClient* op) {
    // A computer player's hero gets its direction and speed from FollowPath, which a command must
    // not overwrite.
    if (player().m_bAiOpen) {
        return;
    }
    if (op != nullptr && player().m_bLocal) {
        // Noted for a resting stick too, because predict starts its replay from this id.
        GameData::g_nCurrentLogicPacketId = op->packetid();
    }
    const std::optional<FixVector3> direction = op != nullptr ? stickDirection(*op) : std::nullopt;
    m_v3CurrentFaceDirection = direction.value_or(FixVector3::Zero);
    m_fixCurrentMoveSpeed = direction ? getMoveSpeed() : Fix64::Zero;
    if (direction) {
        stopSkill();
        countLocalMove();
    }
}

/// The moves in the frames that a client missed before it joined are not the ones that it has sent.
void UnitHero::countLocalMove() const {
    BattleConnection* const connection = GameData::g_connection;
    if (connection == nullptr || connection->m_player != m_player) {
        return;
    }
    const auto packet = connection->initPacket();
    // Frames up to the one in the initial packet are caught up on, so their moves are not counted.
    // The count must match the number of moves sent, or standAndFight would not see them as equal.
    if (!packet || GameData::g_uGameLogicFrame > packet->currentframe()) {
        ++connection->RecvMoveCommandCount;
    }
}

void UnitHero::OnLogic(Fix64 dt) {
    // Refreshes the list that OpenTreasure goes through next.
    CheckTreasure();
    OpenTreasure();
    if (player().m_bLocal && !GameData::g_bRplayMode) {
        // Runs before walk, so the logic position does not yet contain this frame's command.
        predict();
    }
    // Drops last frame's answer; the next GetNearestUnitInVision searches again.
    m_targetInVision.reset();
    if (m_bEnableStrength) {
        updateStrength(dt);
    }
    onEnterBattle();
    if (player().m_bAiOpen) {
        updateLogicAI(dt);
    } else if (m_fixCurrentMoveSpeed > 0) {
        walk();
    } else {
        standAndFight(dt);
    }
}

/// Replays, from the logic position, the local commands that the simulation has yet to run: one more in each frame.
void UnitHero::predict() {
    const std::vector<Packet::GameOpToServer>& commands = GameData::connection().CachedLocalRenderCommand();
    const int newest = GameData::g_nCurrentRenderPacketId;
    // Every cached command has been replayed. Returning before the reset leaves the drawn hero
    // where it is, instead of pulling it back to the logic position.
    if (newest >= std::ssize(commands)) {
        m_fixRenderMoveSpeed = Fix64::Zero;
        m_v3RenderFaceDirection = FixVector3::Zero;
        return;
    }
    ResetRenderPosition();
    const Fix64 step = getMoveSpeed() * GameData::g_fixFrameLen;
    // Starts one below the logic id, as that command is still to be walked in this frame; the max
    // keeps the index from falling below 0. With logic id 5 and newest 7, commands 4 to 7 are
    // replayed.
    for (int i = std::max(GameData::g_nCurrentLogicPacketId, 1) - 1; i <= newest; ++i) {
        if (const std::optional<FixVector3> direction = stickDirection(commands[static_cast<std::size_t>(i)])) {
            m_v3RenderFaceDirection = *direction;
            m_v3RenderPosition = GetNextPosition(step, m_v3RenderPosition, *direction, true);
            m_fixRenderMoveSpeed = Fix64::One;
        }
    }
    ++GameData::g_nCurrentRenderPacketId;
}

void UnitHero::updateStrength(Fix64 dt) {
    if (m_fixCurrentMoveSpeed == 0) {
        m_strngthNextDec = Fix64::Zero;
        if (passesSecond(m_strengthNextRecovery, dt)) {
            m_strength = std::min(m_strength + kStrengthRecovery, kMaxStrength);
        }
    } else {
        m_strengthNextRecovery = Fix64::Zero;
        if (passesSecond(m_strngthNextDec, dt)) {
            m_strength = std::max(m_strength - kStrengthDrain, 0);
        }
    }
}

// Carries on a skill that is already running, but starts none.
void UnitHero::updateLogicAI(Fix64 dt) {
    if (GameData::g_fixGameLogicTime > GameData::g_nStartDelay && CanMove() && m_currentSkill != nullptr) {
        advanceSkill(dt);
    }
}

void UnitHero::walk() {
    const Fix64 step = m_fixCurrentMoveSpeed * GameData::g_fixFrameLen;
    SetLogicPosition(GetNextPosition(step, m_fixv3LogicPosition, m_v3CurrentFaceDirection, true), true);
    // The real speed has been used by now. From here on the value just marks the hero as moving,
    // which keeps AdjustPosition from pushing it aside.
    m_fixCurrentMoveSpeed = Fix64::One;
    ResetSkillCoolDown(BreakType::Move);
}

void UnitHero::standAndFight(Fix64 dt) {
    // Equal counts mean that every move sent has come back and been run. With 12 sent and 10
    // received, two steps are still on their way, and snapping now would pull the drawn hero
    // backwards.
    if (player().m_bLocal && player().JoystickPosition() == glm::vec2() &&
        GameData::connection().RecvMoveCommandCount == GameData::connection().SendMoveCommandCount) {
        ResetRenderPosition();
    }
    if (m_currentSkill != nullptr) {
        advanceSkill(dt);
    } else if (CanAttack()) {
        Attack(true);
    }
}

Fix64 UnitHero::getMoveSpeed() const {
    const Fix64 speed = UnitSoldier::getMoveSpeed();
    // Slows at exactly 0. The first second of rest gives 8 stamina and with it full speed.
    return m_bEnableStrength && m_strength == 0 ? speed * kExhaustedSpeedFactor : speed;
}

// Unlike what the name allows, the hero does not walk towards a target here.
void UnitHero::doAttackOrMove(Fix64 /*dt*/) {
    Attack(true);
}

TargetObject UnitHero::GetNearestUnitInVision() {
    // The optional tells whether a search was made, so its answer is kept whatever it was.
    if (!m_targetInVision) {
        m_targetInVision =
            getNearestUnit(GameData::g_troopManager.getEnemyTroop(troop()), m_unitBase->m_unitVisionDistance);
    }
    return *m_targetInVision;
}

void UnitHero::AdjustPosition() {
    // The windows advance even when the hero has no need to give way. Calling this more or less
    // often changes the time that their sums cover.
    m_hurtWindow2.advance();
    m_hurtWindow3.advance();
    UnitSoldier::AdjustPosition();
}

void UnitHero::recordLoss(Fix64 loss, const BattleUnitObject& maker) {
    // A maker with 2 counts in both windows, one with 3 in the second alone, and others in
    // neither. Losses of 40 to a 2 and 25 to a 3 make the sums 40 and 65.
    const int threat = maker.m_unitBase->m_bAIAvoid;
    if (threat == 2) {
        m_hurtWindow2.add(loss);
    }
    if (threat == 2 || threat == 3) {
        m_hurtWindow3.add(loss);
    }
}

void UnitHero::recordLastPos() {
    UnitSoldier::recordLastPos();
    m_v3LastRenderPosition = m_v3RenderPosition;
}

void UnitHero::updateRenderPosition(float interpolation) {
    if (!player().m_bLocal) {
        UnitSoldier::updateRenderPosition(interpolation);
    } else if (m_viewObject && !m_bKilled && interpolation != 0 && m_movable) {
        // Drawn between the last two predicted positions, where other heroes go through the base
        // class.
        const glm::vec3 point = between(m_v3LastRenderPosition, m_v3RenderPosition, interpolation);
        drawAt(point, groundHeight(point, kHighProbe));
    }
}

bool UnitHero::CheckTreasureInList(const UnitTreasure& treasure) const {
    return holds(m_listNearbyTreasure, &treasure);
}

void UnitHero::AddTreasure(UnitTreasure& treasure) {
    appendOnce(m_listNearbyTreasure, &treasure);
}

void UnitHero::RemoveTreasure(UnitTreasure& treasure) {
    removeFirst(m_listNearbyTreasure, &treasure);
}

// Runs every frame; appendOnce keeps a treasure that stays in reach from being listed twice. One
// that the loop no longer visits stays listed, which is why OpenTreasure checks m_bKilled.
void UnitHero::CheckTreasure() {
    TroopManager& troops = GameData::g_troopManager;
    Troop& neutral = required(troops.getTroop(TroopManager::TreasureTroopId), "the neutral troop");
    forEachUnit(troops.getFriendTroop(neutral), [&](BattleUnitObject& unit) {
        if (unit.m_type != CardType::Treasure) {
            return;
        }
        auto& treasure = static_cast<UnitTreasure&>(unit);
        if (isCloserThan(treasure.m_fixv3LogicPosition, m_fixv3LogicPosition, kTreasureReach)) {
            AddTreasure(treasure);
        } else {
            RemoveTreasure(treasure);
        }
    });
}

void UnitHero::OpenTreasure() {
    if (m_fixNextOpenTreasure > GameData::g_fixGameLogicTime) {
        return;
    }
    for (UnitTreasure* treasure : m_listNearbyTreasure) {
        if (!treasure->m_bKilled) {
            tryToOpen(*treasure);
            // Set inside the loop but tested before it, so one pass tries all treasures in reach.
            // A try at time 10 blocks the next until 11.
            m_fixNextOpenTreasure = GameData::g_fixGameLogicTime + kTreasureRetry;
        }
    }
}

void UnitHero::tryToOpen(UnitTreasure& treasure) {
    // Asked before any energy is taken, so a refused pickup costs nothing.
    const PickCheckResult verdict = treasure.CanPickup(player());
    if (verdict != PickCheckResult::OK) {
        showTip(verdict == PickCheckResult::NO_Card ? Tips::kTooManyCards : Tips::kTooManyUnits);
        return;
    }
    if (!player().decEnergy(treasure.m_useEnergy)) {
        showTip(Tips::kNotEnoughEnergy);
        return;
    }
    treasure.Open(player());
    if (player().m_bLocal && treasure.m_useEnergy > 0 && m_viewController) {
        m_viewController->ShowDecEnergy(-treasure.m_useEnergy);
    }
}

void UnitHero::showTip(const char* imagePath) const {
    if (m_viewController && m_viewController->hasHitPoint()) {
        player().showTip(imagePath);
    }
}

} // namespace kelvarra
