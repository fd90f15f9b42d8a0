#pragma once

#include "battle/GameData.h"
#include "engine/core/Engine.h"
#include "support/TempFolder.h"
#include "trace/HeadlessBattle.h"
#include "view/ViewStage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kelvarra::test {

/// A check battle from tests/battles, hosted as a replay with no window, with or without the stage that makes views.
/// Its units wear figures of the packed content, one of each kind, so that the views have skeletons to show.
class ViewedBattle {
public:
    /// `prepare`, if given, sets up the engine before the views are installed (a graphics device, say).
    ViewedBattle(const std::string& name, bool withViews, const std::function<void(engine::Engine&)>& prepare = {});
    ~ViewedBattle();

    /// Runs the next logic frame, then `renderFrames` engine frames of `seconds`. False once the battle is over.
    bool step(int renderFrames = 2, float seconds = 0.05F);
    /// Runs engine frames alone.
    void render(int frames, float seconds = 0.05F);

    HeadlessBattle& battle() { return *m_battle; }

private:
    TempFolder m_folder;
    ViewStage m_stage;
    std::unique_ptr<HeadlessBattle> m_battle;
};

/// The trace blocks of the whole battle, one a logic frame.
std::vector<std::string> traceOf(const std::string& name, bool withViews);

} // namespace kelvarra::test
