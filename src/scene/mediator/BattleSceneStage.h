#pragma once

#include "view/ViewStage.h"

namespace kelvarra {

/// The stage of the battle scene: the views, and the screen's panels, tips, notices and camera.
class BattleSceneStage : public ViewStage {
public:
    /// Adds a panel to "Canvas/RightPlayerInfo" and one to "Canvas/LeftPlayerInfo", where they exist.
    std::vector<PlayerPanel*> createPlayerPanels() override;
    void ShowImageTips(const std::string& imagePath) override;
    void showAttackNotice(BattleUnitObject& crystal) override;
    void showDeathLines() override;
    void followWithCamera(Player& player) override;
    void clearFloatingPools() override;
};

} // namespace kelvarra
