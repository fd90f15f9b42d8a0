/*
 * Keeps the cancel zone's handles and look in static members, so that a card slot can show, hide
 * and test the zone without holding a reference to it. `OnStart` fills them from the scene and
 * `OnDestroy` drops them; outside that span `Show` and `Hide` do nothing and no point is inside.
 */
#include "scene/hand/BattleCardDragCancelRange.h"

#include "engine/ui/UiRect.h"
#include "engine/world/Object.h"
#include "scene/ports/BattleScreen.h"

namespace kelvarra {

void BattleCardDragCancelRange::OnStart() {
    go = object();
    rt1 = range1;
    rt2 = range2;
    image = object().find("range1");
    // Starts as true so that the `SetRange(false)` of the first `Show` counts as a change and sets
    // the sprite, instead of returning early.
    inRange = true;
    object().setActive(false);
}

void BattleCardDragCancelRange::OnDestroy() {
    go = nullptr;
    rt1 = nullptr;
    rt2 = nullptr;
}

bool BattleCardDragCancelRange::CheckPointInRange(glm::vec2 point) {
    const bool inside = go && rt1 && rt1->containsScreenPoint(point);
    SetRange(inside);
    return inside;
}

void BattleCardDragCancelRange::SetRange(bool value) {
    // Called on each move of a drag, so the sprite is set just when the look changes.
    if (value == inRange) {
        return;
    }
    inRange = value;
    if (image) {
        BattleScreen::current().setSprite(*image, value ? "Images/battle/bt_qxkp_1" : "Images/battle/bt_qxkp_0");
    }
}

void BattleCardDragCancelRange::Show() {
    if (go) {
        // Resets the look before the zone appears, as the last drop may have left it on the
        // "inside" sprite.
        SetRange(false);
        go->setActive(true);
    }
}

void BattleCardDragCancelRange::Hide() {
    if (go) {
        SetRange(false);
        go->setActive(false);
    }
}

} // namespace kelvarra
