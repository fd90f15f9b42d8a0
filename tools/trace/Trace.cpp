/*
 * Writes a battle as text, so that two runs can be compared line by line, and times its logic
 * frames. A state block holds an F line, then for each player a P line followed by U lines for the
 * units not killed; END and R lines close a trace that has a result. The headless client hashes
 * the same state block, so a change of format changes its digests.
 */
#include "trace/Trace.h"

#include "battle/GameData.h"
#include "battle/units/BattleUnitObject.h"
#include "math/SRandom.h"
#include "trace/HeadlessBattle.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace kelvarra {
namespace {

/// `tag` and the numbers, separated by blanks.
template <typename... Numbers>
std::string fields(std::string tag, Numbers... numbers) {
    ((tag += ' ', tag += std::to_string(numbers)), ...);
    return tag;
}

// The raw fixed-point values are written, so no rounding hides a small difference. Skill 0 is
// written when there is no current skill, and buffs that have ended are left out of the count.
std::string unitLine(const BattleUnitObject& unit) {
    const int skillId = unit.m_currentSkill != nullptr ? unit.m_currentSkill->m_basicData->m_skillId : 0;
    return fields("U", unit.m_unitBase->m_id, unit.m_fixv3LogicPosition.x.raw(), unit.m_fixv3LogicPosition.z.raw(),
                  unit.m_fixHp.raw(), unit.m_fixOrignalHp.raw(), skillId,
                  std::ranges::count(unit.m_listBuff, false, &Buff::m_bIsEnd), unit.m_listHalo.size()) +
           '\n';
}

std::string playerLine(const Player& player) {
    std::string line =
        fields("P", player.troop().m_troopId, player.m_nPlayerId, player.m_nEnergy, player.getDecksCount());
    for (const CardData* card : player.m_listCards) {
        // A card in slot 2 with id 105 at level 3 reads " 2:105:3".
        line += ' ' + std::to_string(card->m_nSlotId) + ':' + std::to_string(card->m_cardBase->m_nCardId) + ':' +
                std::to_string(card->m_level);
    }
    return line + '\n';
}

std::string resultBlock(const RecordedConnection::Result& result) {
    std::string block = fields("END", result.score) + '\n';
    for (const PlayerScorePacket& row : result.rows) {
        block += fields("R", row.playerid(), row.win(), row.killtimes(), row.dietimes(), row.destroytowertimes(),
                        row.race()) +
                 '\n';
    }
    return block;
}

} // namespace

std::string stateBlock() {
    std::string block = fields("F", GameData::g_uGameLogicFrame, SRandom::state(), GameData::g_fixPoisonRing.raw(),
                               GameData::g_bulletFactory.g_listBullets.size()) +
                        '\n';
    for (const Player* player : playersOf(GameData::g_troopManager.m_listTroops)) {
        block += playerLine(*player);
        for (const BattleUnitObject* unit : player->m_listUnits) {
            if (!unit->m_bKilled) {
                block += unitLine(*unit);
            }
        }
    }
    return block;
}

void traceBattle(const BattleFile& file, const std::function<void(std::string_view)>& write) {
    HeadlessBattle battle(file);
    // The state before the first frame is written too, so a battle of 100 frames gives 101 state
    // blocks.
    write(stateBlock());
    while (!battle.isOver()) {
        battle.runFrame(*battle.connection().PopFirstPacket());
        write(stateBlock());
    }
    // A battle cut off by the frame limit may never have reported a result, and its trace then
    // ends without an END line.
    if (const auto& result = battle.connection().result()) {
        write(resultBlock(*result));
    }
}

BattleTiming timeBattle(const BattleFile& file) {
    using Clock = std::chrono::steady_clock;
    HeadlessBattle battle(file);
    BattleTiming timing;
    for (; !battle.isOver(); ++timing.frames) {
        // Fetched before the clock starts, so that the search through the commands is not timed.
        const auto packet = battle.connection().PopFirstPacket();
        const Clock::time_point start = Clock::now();
        battle.runFrame(*packet);
        timing.seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    return timing;
}

} // namespace kelvarra
