#pragma once

#include "net/ConnectionHost.h"

namespace kelvarra {

/// What the battle connection asks of the application, answered by the scripts and the request objects.
class ScriptConnectionHost : public ConnectionHost {
public:
    static constexpr const char* kResultUpload = "HotFix_Common.BattleResultUpload";

    void showNetworkError() override;
    void hideNetworkError() override;
    /// Calls the scripts' static `Save` with the five numbers of the outcome.
    void saveOutcome(const BattleOutcome& outcome) override;

    /// The same call; false, and nothing called, when the scripts have no such type or it has no such `Save`.
    static bool saveResult(const BattleOutcome& outcome);
};

} // namespace kelvarra
