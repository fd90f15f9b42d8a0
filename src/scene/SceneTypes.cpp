/*
 * Registers the battle scene's component types with the engine, each under the string by which
 * scene data names it, with pointers to the members that the data may fill in. `declareSceneTypes`
 * is the single entry: it calls the map, terrain, effect, view and sandbox declarations and the
 * two local groups. A scene that names these types needs it to have run first.
 */
#include "scene/SceneTypes.h"

#include "engine/ui/UiRect.h"
#include "engine/world/DeclareComponent.h"
#include "map/layout/Markers.h"
#include "map/terrain/Terrain.h"
#include "scene/hand/BattleCardDragCancelRange.h"
#include "scene/hand/BattleCardUI.h"
#include "scene/hand/CardTurn.h"
#include "scene/hud/BattleGameTimeUI.h"
#include "scene/hud/HeadsUp.h"
#include "scene/hud/MiniMapFraming.h"
#include "scene/mediator/BattleUI.h"
#include "scene/sandbox/TestMainScene.h"
#include "scene/status/BattlePlayerPlaceZone.h"
#include "scene/status/BattlePlayerStatus.h"
#include "view/EffectTypes.h"
#include "view/ViewStage.h"

namespace kelvarra {
namespace {

// The strings are what the scene data is matched against, so renaming a C++ member leaves the data
// valid as long as its string stays. Changing a string needs the same change in the data.
void declareHandTypes() {
    using engine::declareComponent;
    // Just these two members can come from the scene. The slot's other public members, such as its
    // part handles and its card, are set by code while it runs.
    declareComponent<BattleCardUI>("BattleCardUI")
        .field("Index", &BattleCardUI::Index)
        .field("canDrag", &BattleCardUI::canDrag);
    // The scene sets the two instance members; the component copies them into its static handles
    // when it starts, and the static ones are not declared.
    declareComponent<BattleCardDragCancelRange>("BattleCardDragCancelRange")
        .field("range1", &BattleCardDragCancelRange::range1)
        .field("range2", &BattleCardDragCancelRange::range2);
    declareComponent<CardTurn>("CardTurn").field("back", &CardTurn::back).field("front", &CardTurn::front);
    // A type declared without fields can still be named by the scene; it merely takes no values
    // from it.
    declareComponent<BattlePlayerPlaceZone>("BattlePlayerPlaceZone");
    declareComponent<BattlePlayerStatus>("BattlePlayerStatus");
}

void declareHeadsUpTypes() {
    using engine::declareComponent;
    declareComponent<BattleGameTimeUI>("BattleGameTimeUI");
    // Each field pairs a string with a pointer to member, so a member that is removed or renamed
    // fails to compile here instead of going missing when the scene loads.
    declareComponent<BattleDetailPlayerView>("BattleDetailPlayerView")
        .field("ImageHead", &BattleDetailPlayerView::ImageHead)
        .field("ImageFrame", &BattleDetailPlayerView::ImageFrame)
        .field("LabelName", &BattleDetailPlayerView::LabelName)
        .field("LabelKill", &BattleDetailPlayerView::LabelKill)
        .field("LabelDie", &BattleDetailPlayerView::LabelDie)
        .field("LabelDestroyTower", &BattleDetailPlayerView::LabelDestroyTower);
    // These fields refer to the per-player views declared just above, one list for each side of
    // the panel.
    declareComponent<BattleDetailView>("BattleDetailView")
        .field("list_leftBattleDetailPlayerView", &BattleDetailView::list_leftBattleDetailPlayerView)
        .field("list_rightBattleDetailPlayerView", &BattleDetailView::list_rightBattleDetailPlayerView);
    declareComponent<MiniMapRect>("MiniMapRect").field("CameraRect", &MiniMapRect::CameraRect);
    declareComponent<MiniMapClickAndDrag>("MiniMapClickAndDrag");
    declareComponent<MiniMapFraming>("MiniMapFraming");
    declareComponent<MiniMapAttackNoticeView>("MiniMapAttackNoticeView");
    declareComponent<HelpMainPanel>("HelpMainPanel").field("pnlHelp", &HelpMainPanel::pnlHelp);
    // The four lists are separate fields, so an object that belongs to several of them has to be
    // listed in each by the scene.
    declareComponent<HelpBuildingVisible>("HelpBuildingVisible")
        .field("listAll", &HelpBuildingVisible::listAll)
        .field("listSingle", &HelpBuildingVisible::listSingle)
        .field("list3V3", &HelpBuildingVisible::list3V3)
        .field("listAdventure", &HelpBuildingVisible::listAdventure);
    declareComponent<HelpLineVisible>("HelpLineVisible").field("SingleView", &HelpLineVisible::SingleView);
    declareComponent<UDPDelay>("UDPDelay").field("t", &UDPDelay::t);
}

} // namespace

// A new component that the scene names has to be declared in one of the functions called from
// here.
void declareSceneTypes() {
    // What the scene loads into itself: the map's layout and path grid, and the views.
    declareMapTypes();
    declareTerrainTypes();
    declareEffectTypes();
    declareViewTypes();
    engine::declareComponent<BattleUI>("BattleUI");
    declareHandTypes();
    declareHeadsUpTypes();
    declareSandboxTypes();
}

} // namespace kelvarra
