#pragma once

#include "engine/reflect/Value.h"

#include <string>
#include <vector>

namespace kelvarra {

namespace engine {
class Object;
}

/// Opens a modal script dialog.
class DialogUtils {
public:
    /// Makes the template at `canvas` under `parent`, and registers the script mediator of the class `mediator`,
    /// made with the new object and `obj`. Throws when the template or the class is missing.
    static void ShowModal(engine::Object* parent, const std::string& canvas, const std::string& mediator,
                          const engine::Value& obj);
};

class DateFormatUtils {
public:
    /// "m:ss", minutes unbounded: 65 gives "1:05".
    static std::string ToMinuteSeconds(float seconds);
};

/// One player's row of a result, as the script layer fills it.
struct PlayerInfo {
    int PlayerId = 0;
    std::string NickName;
    std::string Avatar;
    int Frame = 0;
    int ArenaLadder = 0;
    int ArenaLevel = 0;
    /// 1 when won.
    int Win = 0;
    int KillTimes = 0;
    int DieTimes = 0;
    int DestroyTowerTimes = 0;
};

struct GameResult {
    std::vector<PlayerInfo> Scores;
};

/// Declares the request objects and records for scripts.
void declareRequestBindings();

} // namespace kelvarra
