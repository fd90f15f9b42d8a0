#pragma once

namespace kelvarra {

namespace engine {
class Engine;
}

/// Gives the battle what the application answers for it: the interface's controls with the audio manager's sound
/// and the scripts' dialogs and result report behind them, and the views' sounds. Calling it again changes nothing.
void installBattleHosting(engine::Engine& engine);

} // namespace kelvarra
