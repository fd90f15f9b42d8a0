/*
 * Carries out what the battle asks of its scene, by finding scene objects by path and passing
 * calls on to the view helpers. Panels, death lines and camera are optional: where one is missing,
 * the request is dropped silently.
 */
#include "scene/mediator/BattleSceneStage.h"

#include "engine/world/Object.h"
#include "scene/SceneObjects.h"
#include "scene/hud/HeadsUp.h"
#include "scene/status/PlayerStatusView.h"
#include "view/EffectServices.h"
#include "view/camera/CameraFollow.h"
#include "view/feedback/FloatTextUtils.h"

namespace kelvarra {

std::vector<PlayerPanel*> BattleSceneStage::createPlayerPanels() {
    std::vector<PlayerPanel*> panels;
    for (const auto& [path, left] : {std::pair{"Canvas/RightPlayerInfo", false}, {"Canvas/LeftPlayerInfo", true}}) {
        if (engine::Object* const side = sceneObject(path)) {
            // The side is set before Init runs, so the panel already knows it there.
            auto& panel = side->addComponent<PlayerStatusView>();
            panel.Left = left;
            panel.Init();
            panels.push_back(&panel);
        }
    }
    return panels;
}

void BattleSceneStage::ShowImageTips(const std::string& imagePath) {
    FloatTextUtils::ShowImageTips(imagePath);
}

void BattleSceneStage::showAttackNotice(BattleUnitObject& crystal) {
    MiniMapAttackNoticeView::ShowNotice(&crystal);
}

void BattleSceneStage::showDeathLines() {
    if (engine::Object* const lines = sceneObject("Canvas/die_lines")) {
        lines->setActive(true);
    }
}

void BattleSceneStage::followWithCamera(Player& player) {
    if (CameraFollow* const camera = mainCameraFollow()) {
        camera->m_player = &player;
    }
}

void BattleSceneStage::clearFloatingPools() {
    // The qualifier selects the free function of the namespace; without it the method would call
    // itself without end.
    kelvarra::clearFloatingPools();
}

} // namespace kelvarra
