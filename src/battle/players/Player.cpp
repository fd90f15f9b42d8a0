/*
 * Sets a player up from its packet and carries it through the logic frames. SetLastLogicOpt stores
 * a command and lets it steer the hero at once, while OnSyncLastLogicFrame later executes its
 * surrender, placement, swap and draw. updateLogic deals cards, earns energy, moves units on,
 * drops the dead and counts down a respawn, in that order. Cards and energy run on due times that
 * are compared with the shared logic time and move on by whole periods, so a late frame does not
 * shift the rhythm.
 */
#include "battle/players/Player.h"

#include "battle/Arithmetic.h"
#include "battle/GameData.h"
#include "battle/GrowingList.h"
#include "battle/KnownIds.h"
#include "battle/Required.h"
#include "battle/units/UnitHero.h"
#include "net/NetPacket.pb.h"

#include <algorithm>

namespace kelvarra {
namespace {

/// Far outside any map, yet small enough that no distance to such a point overflows.
constexpr Fix64 kFarthestPlacement = 1000;

bool isSaneCoordinate(Fix64 coordinate) {
    return coordinate >= -kFarthestPlacement && coordinate <= kFarthestPlacement;
}

} // namespace

Player::Player(int playerId, int index)
    : m_nPlayerId(playerId), m_nIndex(index), m_fixCardAddFreq(GameData::g_nNextTakeCard) {}

Player::~Player() = default;

void Player::init(const Packet::PlayerPacket* packet) {
    if (packet == nullptr) {
        return;
    }
    m_name = packet->nickname();
    m_avatar = packet->avatar();
    m_frame = packet->frame();
    setArenaLevel(packet->arenaladder());
    m_nChangeCardTimes = 0;
    m_nMaxChangeCardTimes = packet->monthcard() == 1 ? 2 : 1;
    m_nEnergy = GameData::g_nInitEnergy;
    readRates(*packet);

    m_raceType = static_cast<RaceType>(packet->race());
    m_nRace = m_raceType;
    m_nRaceLevel = packet->racelevel();
    m_nBase = packet->base();
    m_mapUnitEffects = CardLevelEffect(std::string_view(packet->unit_effects()));
    // The race, its level, the base and the unit effects have to be set by now, because makeHero
    // derives the hero's id, bonuses and starting point from them.
    makeHero();

    // The deck and the locked list share the same CardData objects. The locked list later refills
    // the draw pool.
    for (const Packet::CardPacket& card : packet->cards()) {
        m_listLockedInitedDecks.push_back(&addCardToDecks(card.cardid(), 1, 0, card.level(), false));
    }
    OnInit();
}

/// The packet gives the energy period in percent of the server's, and the card period in hundredths of a second.
void Player::readRates(const Packet::PlayerPacket& packet) {
    m_energyFreq = GameData::g_nEnergyRecovery;
    if (packet.energyfreq() > 0) {
        // With a server period of 2 seconds and a packet value of 150 the period becomes 2 * 150 /
        // 100 = 3 seconds, so a larger number earns energy more slowly.
        m_energyFreq = m_energyFreq * packet.energyfreq() / 100;
    }
    m_nextAddEnergy += m_energyFreq;
    if (packet.cardaddfreq() > 0) {
        m_fixCardAddFreq = Fix64(static_cast<float>(packet.cardaddfreq()) / 100);
    }
}

void Player::setArenaLevel(int level) {
    constexpr int kLevels = std::tuple_size_v<GameData::ArenaSwitches>;
    // Levels count from 1, and a level outside the table uses its last entry. In a table of five,
    // level 3 reads index 2, while 0 and 9 both read index 4. m_arenaLevel still keeps the number
    // as given.
    const auto index = static_cast<std::size_t>((level >= 1 && level <= kLevels ? level : kLevels) - 1);
    m_arenaLevel = level;
    m_bAIPlaceCardInArsenalTower = GameData::g_listAIPlaceCardInArsenalTower[index];
    m_bAIAttackArsenalTower = GameData::g_listAIAttackArsenalTower[index];
}

void Player::SetLastLogicOpt(const Packet::GameOpToClient* op) {
    m_lastOpt = op != nullptr ? std::make_unique<Packet::GameOpToClient>(*op) : nullptr;
    if (m_hero != nullptr) {
        m_hero->SetLogicLastDirection(m_lastOpt.get());
    }
}

void Player::OnSyncLastLogicFrame() {
    if (!m_lastOpt) {
        return;
    }
    const Packet::GameOpToClient& op = *m_lastOpt;
    if (op.command() == Packet::Surrender) {
        m_bSurrender = true;
    }
    const Fix64 x = Fix64::FromRaw(op.placecardx());
    const Fix64 y = Fix64::FromRaw(op.placecardy());
    // The card id merely switches the placement on; the slot id picks the card. A point beyond the
    // limits drops the placement, but the swap and draw below still run. A slot that is not in the
    // hand yields null, which placeCard ignores.
    if (op.cardid() > 0 && isSaneCoordinate(x) && isSaneCoordinate(y)) {
        placeCard(getCardBySlotId(op.slotid()), x, y);
    }
    // A value of 3 asks for both actions, yet one at most takes effect: a swap needs cards in the
    // deck and leaves their number unchanged, while a draw needs the deck empty.
    if ((op.changecard() & kChangeCardBit) != 0) {
        ChangeCard();
    }
    if ((op.changecard() & kDrawCardBit) != 0) {
        DrawCard();
    }
}

void Player::updateLogic(Fix64 dt) {
    takeCardWhenDue();
    addEnergyFreq();
    for (BattleUnitObject* unit : GrowingList(m_listUnits)) {
        unit->updateLogic(dt);
    }
    // Dead units leave after the loop, so the list does not shrink while it is being walked.
    // Respawn comes last, so a new hero gets its first update in the next frame.
    removeDeadUnits();
    Respawn();
}

void Player::AdjustPosition() {
    for (BattleUnitObject* unit : GrowingList(m_listUnits)) {
        if (!unit->m_bKilled) {
            unit->AdjustPosition();
        }
    }
}

void Player::updateRenderPosition(float interpolation) {
    for (BattleUnitObject* unit : m_listUnits) {
        unit->updateRenderPosition(interpolation);
    }
}

void Player::recordLastPos() {
    for (BattleUnitObject* unit : m_listUnits) {
        unit->recordLastPos();
    }
}

// With a maximum of 10, adding 3 to 9 gives 10. The text on screen still shows 3, the value asked
// for.
void Player::addEnergy(int value, bool showText) {
    m_nEnergy = std::min(wrappingSum(m_nEnergy, value), GameData::g_nMaxEnergy);
    if (const UnitHero* hero = liveHero(); showText && hero != nullptr && hero->m_viewController) {
        hero->m_viewController->ShowDecEnergy(value);
    }
}

bool Player::decEnergy(int value) {
    if (m_nEnergy < value) {
        return false;
    }
    m_nEnergy = wrappingDifference(m_nEnergy, value);
    return true;
}

// If the next point is due at 12, the time is 10.5 and the period is 3, the result is 1.5 / 3 =
// 0.5.
Fix64 Player::nextAddEnergyPrecent() const {
    return m_nextAddEnergy == 0 ? Fix64::Zero : (m_nextAddEnergy - GameData::g_fixGameLogicTime) / m_energyFreq;
}

void Player::addEnergyFreq() {
    const bool isDue = m_energyFreq > 0 && GameData::g_fixGameLogicTime >= m_nextAddEnergy;
    // While the hero is dead the due time stands still, except on a face-to-face map. Respawn then
    // sets it one period ahead; otherwise the missed points would arrive one per frame.
    if (isDue && (liveHero() != nullptr || GameData::map().Catalog == kFaceToFaceCatalog)) {
        m_nextAddEnergy += m_energyFreq;
        addEnergy(1, false);
    }
}

void Player::OnPickTreasure(UnitTreasure& treasure) {
    GameData::map().OnPickTreasure(treasure);
}

void Player::showTip(const char* imagePath) const {
    if (m_bLocal) {
        GameData::stage().ShowImageTips(imagePath);
    }
}

} // namespace kelvarra
