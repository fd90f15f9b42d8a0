#pragma once

#include "view/units/UnitController.h"

namespace kelvarra {

/// The view of a treasure chest: an idle figure that opens when the chest is taken. It never counts as on screen, so
/// a chest floats no texts and plays no sounds of its own.
class TreasureController : public UnitController {
public:
    void init() override;
    void updateFrame() override {}
    void createAnimation() override;
    void UpdateSkin() override;
    void OnDie() override;

private:
    void onSkeletonArrived(SkeletonAnimation& skeleton);
};

} // namespace kelvarra
