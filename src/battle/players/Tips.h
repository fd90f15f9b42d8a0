#pragma once

namespace kelvarra {

/// The pictures that tell the local player why something did not happen.
struct Tips {
    static constexpr const char* kNotEnoughEnergy = "Images/battle/bt_tips_1";
    static constexpr const char* kTooManyUnits = "Images/battle/bt_tips_2";
    static constexpr const char* kTooManyCards = "Images/battle/bt_tips_3";
    static constexpr const char* kCannotDraw = "Images/battle/bt_tips_5";
};

} // namespace kelvarra
