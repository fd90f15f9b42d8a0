/*
 * Makes, lists and removes units, and takes the hero from its first spawn through its respawns.
 * UnitFactory builds a unit, AddUnit enters it in m_listUnits and RemoveUnit takes it out; both
 * keep m_bListed in step with the list and tell the troop manager that the field has changed. The
 * list holds plain pointers, so removal does not destroy a unit. m_hero likewise keeps pointing at
 * a dead hero until makeHero replaces it, which is why other code asks liveHero.
 */
#include "battle/GameData.h"
#include "battle/KnownIds.h"
#include "battle/Lists.h"
#include "battle/players/Player.h"
#include "battle/tables/CardManager.h"
#include "battle/units/Reach.h"
#include "battle/units/UnitArsenalTower.h"
#include "battle/units/UnitFactory.h"
#include "battle/units/UnitHero.h"

#include <algorithm>

namespace kelvarra {
namespace {

/// Fifteen seconds.
constexpr int kRespawnFrames = 225;

/// Only a damaged table asks for more units at once, and would use up the memory.
constexpr int kLargestBatch = 1000;

bool isPlacedSoldier(const BattleUnitObject* unit) {
    const CardType kind = unit->m_type;
    return !unit->m_bKilled && kind != CardType::Building && kind != CardType::Magic && kind != CardType::Hero &&
           unit->m_beckonUnit == nullptr && unit->m_maker == nullptr;
}

} // namespace

UnitHero* Player::liveHero() const {
    return m_hero != nullptr && !m_hero->m_bKilled ? m_hero : nullptr;
}

int Player::heroCardId() const {
    if (m_nUnit > 0) {
        return m_nUnit;
    }
    // An id of 0 means that no hero is made. init casts the race from a packet number, so a value
    // without a case of its own ends in the default branch.
    switch (m_nRace) {
    case RaceType::None:
        return 0;
    case RaceType::Orc:
        return kOrcHeroId;
    case RaceType::Demon:
        return kDemonHeroId;
    default:
        return kHumanHeroId;
    }
}

CardLevelEffect Player::heroBonuses(int cardId) const {
    const CardBase* const card = CardManager::Instance().getCardById(cardId);
    const CardLevelEffect* const ofLevel = card != nullptr ? card->bonusesAt(m_nRaceLevel) : nullptr;
    // Three sources are joined: the player's own effects, those of the hero's card at the race
    // level, and those of the map. They are gathered anew for each hero, so a respawn picks up
    // what has changed since.
    return CardLevelEffect::Concat(CardLevelEffect::Concat(m_mapUnitEffects, ofLevel, 1),
                                   GameData::map().getUnitEffects(), 1);
}

void Player::makeHero() {
    const int cardId = heroCardId();
    if (cardId == 0) {
        return;
    }
    MapHooks& map = GameData::map();
    UnitCreateParams ucp(cardId, CardType::Hero, map.GetHeroRespawnPosition(m_nBase, troop().m_troopId, m_nIndex));
    ucp.EnableStrength = map.IsHeroEnableStrength();
    const CardLevelEffect bonuses = heroBonuses(cardId);
    auto* const hero = dynamic_cast<UnitHero*>(UnitFactory::make(ucp, this, &bonuses));
    // The cast gives null both when the factory made nothing and when the unit is of another
    // class, so both cases end here.
    if (hero == nullptr) {
        throw std::runtime_error("unit " + std::to_string(cardId) + " is not defined as a hero");
    }
    // m_hero is set before AddUnit and HeroRespawn, so an override of HeroRespawn finds the new
    // hero. On the first spawn it runs before init has added the cards and called OnInit, so it
    // cannot count on either.
    m_hero = hero;
    AddUnit(*hero);
    HeroRespawn();
}

// A second call during a countdown starts it again from the full length.
void Player::ToRespawn() {
    m_bRespawning = true;
    m_nRespawnFrame = kRespawnFrames;
}

void Player::Respawn() {
    if (!m_bRespawning) {
        return;
    }
    // The hero appears in the call after the counter reaches 0: from 2, the first two calls leave
    // 1 and 0, and the third makes the hero.
    if (m_nRespawnFrame > 0) {
        --m_nRespawnFrame;
        return;
    }
    // Energy starts afresh with a full period, so the time spent dead earns nothing. The respawn
    // flag is cleared after makeHero and is therefore still set while HeroRespawn runs.
    m_nextAddEnergy = GameData::g_fixGameLogicTime + m_energyFreq;
    makeHero();
    m_bRespawning = false;
}

std::vector<BattleUnitObject*> Player::createUnit(const UnitCreateParams& ucp, int amount,
                                                  const CardLevelEffect* effect, bool /*delayIn*/) {
    if (amount > kLargestBatch) {
        throw std::length_error(std::to_string(amount) + " of unit " + std::to_string(ucp.unitId) + " are too many");
    }
    std::vector<BattleUnitObject*> made;
    for (int i = 0; i < amount; ++i) {
        BattleUnitObject* const unit = UnitFactory::make(ucp, this, effect);
        // A request that yields nothing ends the batch; the units made before it stay listed and
        // are returned. An amount of 0 or less makes none.
        if (unit == nullptr) {
            break;
        }
        AddUnit(*unit);
        // A hero made this way is adopted if the player has had none; a dead one still counts,
        // because m_hero stays set. HeroRespawn is not called on this path.
        if (unit->m_type == CardType::Hero && m_hero == nullptr) {
            m_hero = static_cast<UnitHero*>(unit);
        }
        made.push_back(unit);
    }
    return made;
}

void Player::AddBuilding(int id, const FixVector3& pos) {
    createUnit({id, CardType::None, pos}, 1, nullptr);
}

void Player::AddRandomTreasure(const FixVector3& pos) {
    createUnit({kChestUnitId, CardType::None, pos}, 1, nullptr);
}

void Player::AddUnit(BattleUnitObject& unit) {
    m_listUnits.push_back(&unit);
    unit.m_bListed = true;
    GameData::g_troopManager.noteFieldChanged();
}

void Player::RemoveUnit(BattleUnitObject& unit) {
    removeFirst(m_listUnits, &unit);
    unit.m_bListed = false;
    GameData::g_troopManager.noteFieldChanged();
}

void Player::removeDeadUnits() {
    // Walking backwards keeps the index right, since a removal shifts just the units already
    // visited. Going forwards over A, B, C with B and C dead, removing B would move C into its
    // place and skip it. The test runs before the decrement, so an empty list is left alone.
    for (std::size_t i = m_listUnits.size(); i-- > 0;) {
        if (m_listUnits[i]->IsDie()) {
            RemoveUnit(*m_listUnits[i]);
        }
    }
}

int Player::getUnitAmount() const {
    return static_cast<int>(std::ranges::count_if(m_listUnits, isPlacedSoldier));
}

// A dead unit that is still listed takes part too. On a tie the unit created first wins, here and
// in getMaxHpUnit.
BattleUnitObject* Player::getMinHpUnit() const {
    return m_listUnits.empty() ? nullptr : *std::ranges::min_element(m_listUnits, {}, &BattleUnitObject::m_fixHp);
}

BattleUnitObject* Player::getMaxHpUnit() const {
    return m_listUnits.empty() ? nullptr : *std::ranges::max_element(m_listUnits, {}, &BattleUnitObject::m_fixHp);
}

bool Player::AcceptCard(Player& maker, const UnitCreateParams& ucp, const CardLevelEffect* effect, bool accept) {
    if (ucp.type != CardType::Soldier) {
        return false;
    }
    // This finds the first tower in order of creation that is close enough, which need not be the
    // nearest one.
    const auto tower = std::ranges::find_if(m_listUnits, [&](const BattleUnitObject* unit) {
        return unit->m_unitBase->m_unitType == CardType::ArsenalTower &&
               isCloserThan(unit->m_fixv3LogicPosition, ucp.position, GameData::g_fixAcceptCardDistance);
    });
    if (tower == m_listUnits.end()) {
        return false;
    }
    if (accept) {
        static_cast<UnitArsenalTower*>(*tower)->AcceptCard(maker, ucp, effect);
    }
    return true;
}

} // namespace kelvarra
