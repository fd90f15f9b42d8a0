#include "trace/client/Pilot.h"

#include "battle/GameData.h"
#include "battle/players/Player.h"
#include "battle/players/Troop.h"
#include "battle/units/UnitHero.h"

#include <glm/geometric.hpp>

namespace kelvarra {
namespace {

/// Close enough to the crystal to stand and fight.
constexpr float kFightingDistance = 3;
constexpr int kFramesBetweenCards = 40;
constexpr int kHandChangeFrame = 200;

glm::vec2 groundOf(const FixVector3& position) {
    return {position.x.toFloat(), position.z.toFloat()};
}

} // namespace

PilotInput decideInput(const Player& player, int frame) {
    const UnitHero* const hero = player.liveHero();
    const BattleUnitObject* const crystal = GameData::map().GetEnemyCrystal(player.troop().m_troopId);
    PilotInput input;
    // From its frame on, so that a client that catches up over it after a silence still asks.
    input.changeCards = frame >= kHandChangeFrame + player.m_nIndex;
    if (hero == nullptr || crystal == nullptr) {
        return input;
    }
    const glm::vec2 here = groundOf(hero->m_fixv3LogicPosition);
    // The players of a team keep a little apart, so that they do not walk in each other's way.
    const glm::vec2 goal = groundOf(crystal->m_fixv3LogicPosition) + glm::vec2(0, player.m_nIndex % 3 - 1);
    if (glm::distance(here, goal) > kFightingDistance) {
        input.stick = glm::normalize(goal - here);
    }
    if ((frame + player.m_nIndex) % kFramesBetweenCards == 0) {
        for (const CardData* card : player.m_listCards) {
            if (card->m_cardBase->m_nCardEnergy <= player.m_nEnergy) {
                input.card = card;
                break;
            }
        }
    }
    return input;
}

} // namespace kelvarra
