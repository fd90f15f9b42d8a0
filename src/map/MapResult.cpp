/*
 * Ends a battle and works out what each participant gets. The death of a troop, a surrender or a
 * due timed condition leads to `GameToEnd`, which raises the end flag, passes the rows and the
 * score to the connection and slows the animations. The rows and the score come from the state of
 * troops and players at that moment, so whatever decides the outcome must be up to date before the
 * call.
 */
#include "battle/GameData.h"
#include "battle/players/PlayerCrystal.h"
#include "battle/units/UnitHero.h"
#include "map/MapObject.h"
#include "net/NetPacket.pb.h"

#include <algorithm>

namespace kelvarra {
namespace {

constexpr int kScorePerCard = 200;
/// The pace of every animation once the battle is over.
constexpr float kEndingTimeScale = 0.2F;

} // namespace

bool MapObject::isAnyTroopDead() {
    return std::ranges::any_of(GameData::g_troopManager.m_listTroops,
                               [](const Troop* troop) { return !troop->m_bTreasure && troop->IsDie(); });
}

// One hero's death need not be the end: the battle stops only if some troop, treasure troops
// aside, now counts as dead.
void MapObject::OnHeroDie(UnitHero& hero) {
    if (isAnyTroopDead()) {
        GameToEnd(kBySurvival);
        GameData::g_v3CameraForceMoveTo = hero.viewPosition();
        GameData::stage().showDeathLines();
    }
}

// A troop that surrenders may still be alive, so `kBySurvival` alone would let it win; `GetResult`
// looks at `m_bSurrender` again to prevent that.
void MapObject::checkSurrender() {
    for (const Troop* troop : GameData::g_troopManager.m_listTroops) {
        if (!troop->m_bTreasure && std::ranges::any_of(troop->m_listPlayer, &Player::m_bSurrender)) {
            GameToEnd(kBySurvival);
        }
    }
}

void MapObject::CheckGameVictory() {
    if (!m_victory) {
        return;
    }
    // If two conditions are due in the same frame, the earlier one in the list decides, since its
    // result reaches the connection first.
    for (const MapVictoryCondition::Condition& condition : m_victory->list) {
        if (const std::optional<int> win = condition.outcomeAt(GameData::g_fixGameLogicTime)) {
            GameToEnd(*win);
        }
    }
}

void MapObject::GameToEnd(int win) {
    GameData::g_bBattleEnd = true;
    // Both calls are virtual, so a mode that overrides them reports its own rows and score from
    // here.
    GameData::connection().GameToEnd(GetResult(win), GetScore());
    forEachUnit(GameData::g_troopManager.m_listTroops, [](const BattleUnitObject& unit) {
        if (unit.m_viewController) {
            unit.m_viewController->setAnimationTimeScale(kEndingTimeScale);
        }
    });
}

std::vector<const Player*> MapObject::participants() {
    std::vector<const Player*> players;
    for (const Troop* troop : GameData::g_troopManager.m_listTroops) {
        if (!troop->m_bTreasure) {
            std::ranges::copy_if(troop->m_listPlayer, std::back_inserter(players),
                                 [](const Player* player) { return player->m_nPlayerId != PlayerCrystal::ID; });
        }
    }
    return players;
}

MapObject::ScoreRows MapObject::GetResult(int value) const {
    ScoreRows rows;
    // A surrender loses for that player and for the later ones of the same troop.
    const Troop* surrendered = nullptr;
    for (const Player* player : participants()) {
        const Troop& troop = player->troop();
        // In a troop of three whose second player surrenders, a troop win of 1 gives the rows 1,
        // 0, 0.
        if (player->m_bSurrender) {
            surrendered = &troop;
        }
        // A `value` other than `kBySurvival` goes to both sides alike, whoever is alive.
        const int troopWin = value == kBySurvival ? int{!troop.IsDie()} : value;
        auto& row = rows.emplace_back();
        row.set_playerid(player->m_nPlayerId);
        row.set_win(&troop == surrendered ? 0 : troopWin);
        row.set_race(static_cast<int>(player->m_raceType));
    }
    return rows;
}

int MapObject::GetScore() const {
    std::int64_t score = 0;
    for (const Player* player : participants()) {
        // Three cards and a hero with 1500 hit points add 3 * 200 + 1500 = 2100. A player without
        // a live hero still counts with the cards.
        score += std::int64_t{kScorePerCard} * player->getAllCardAmount();
        if (const UnitHero* const hero = player->liveHero()) {
            score += hero->m_fixHp.toInt();
        }
    }
    return static_cast<int>(score);
}

} // namespace kelvarra
