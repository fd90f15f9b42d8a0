/*
 * Starts a battle from a file by filling the globals that the game code reads, then runs it one
 * packet at a time. The constructor points the globals at its own connection, so the object must
 * outlive their use.
 */
#include "trace/HeadlessBattle.h"

#include "ai/PlayerAI.h"
#include "battle/GameData.h"
#include "battle/driver/BattleStart.h"
#include "trace/Field.h"

namespace kelvarra {

HeadlessBattle::HeadlessBattle(const BattleFile& file, engine::EngineSettings settings,
                               const std::function<void(engine::Engine&)>& prepare)
    : m_engine(std::move(settings)), m_connection(file.battle), m_frameLimit(file.battle.at("frames").integer()) {
    if (prepare) {
        prepare(m_engine);
    }
    const Packet::GameInitPacket& packet = *m_connection.initPacket();
    GameData::g_connection = &m_connection;
    GameData::g_bRplayMode = true;
    // `loadField` picks the map by this type, so it must be set first.
    GameData::g_GameType = packet.gametype();
    m_logic.init();
    loadField(file);
    startBattleFrom(packet, m_logic, {.computer = PlayerAI::make});
}

// As the last member it is destroyed first, while the connection, the logic and the engine still
// exist.
HeadlessBattle::Teardown::~Teardown() {
    GameData::Clear();
    GameData::g_connection = nullptr;
}

bool HeadlessBattle::isOver() const {
    return GameData::g_bBattleEnd || GameData::g_uGameLogicFrame >= m_frameLimit;
}

void HeadlessBattle::runFrame(const Packet::SingleFramePacket& packet) {
    m_logic.frameLockLogic(&packet);
    GameData::countLogicFrame();
}

} // namespace kelvarra
