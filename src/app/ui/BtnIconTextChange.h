#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UiGraphic.h"

#include <string>

namespace kelvarra {

/// Keeps an icon and a label side by side, centred as a pair, as the label's text changes.
class BtnIconTextChange final : public engine::Component {
public:
    engine::Handle<engine::UiImage> imgIcon;
    engine::Handle<engine::UiText> lblVal;

    /// Gives the label a size fitter that follows its text across, unless it has one.
    void OnCreate() override;
    /// Sets the label's text and puts the icon left of it with a gap of 4 units.
    void updateIconText(const std::string& text);

    int totalLength() const { return m_totalLength; }

private:
    /// The label's text width in pixels at the last update.
    int m_totalLength = 0;
};

} // namespace kelvarra
