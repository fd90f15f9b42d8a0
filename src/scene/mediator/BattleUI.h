#pragma once

#include "engine/world/Component.h"
#include "scene/mediator/BattleMediator.h"

#include <optional>

namespace kelvarra {

/// The root component of the battle canvas.
class BattleUI : public engine::Component {
public:
    std::optional<BattleFacade> facade;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    /// The time scale goes back to 1.
    void OnDestroy() override;
};

} // namespace kelvarra
