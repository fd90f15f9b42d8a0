#pragma once

#include "battle/driver/BattleLogic.h"
#include "engine/core/Engine.h"
#include "trace/BattleFile.h"
#include "trace/RecordedConnection.h"

#include <functional>

namespace kelvarra {

/// Hosts the battle of a battle file as the battle scene hosts a replay, but with no window. Only one exists at a
/// time.
class HeadlessBattle {
public:
    /// Loads everything and starts the battle, in an engine with those settings that `prepare` has set up.
    explicit HeadlessBattle(const BattleFile& file, engine::EngineSettings settings = {},
                            const std::function<void(engine::Engine&)>& prepare = {});

    /// Whether the battle has ended or run all the frames of its file.
    bool isOver() const;
    /// Runs `packet` as the next logic frame.
    void runFrame(const Packet::SingleFramePacket& packet);

    RecordedConnection& connection() { return m_connection; }
    /// The battle's driver, for a host that runs it by rendered frames as the battle scene does.
    BattleLogic& logic() { return m_logic; }

private:
    /// Takes the battle out of the globals again, also when the start fails.
    struct Teardown {
        ~Teardown();
    };

    engine::Engine m_engine;
    RecordedConnection m_connection;
    BattleLogic m_logic;
    int m_frameLimit;
    Teardown m_teardown;
};

} // namespace kelvarra
