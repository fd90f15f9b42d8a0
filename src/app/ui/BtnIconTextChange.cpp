/*
 * Lays out an icon and a label around a shared middle: each is shifted by half the scaled width of
 * the other, plus 2 units.
 */
#include "app/ui/BtnIconTextChange.h"

#include "app/looks/StringUtils.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Object.h"

namespace kelvarra {

void BtnIconTextChange::OnCreate() {
    engine::Object& label = lblVal->object();
    if (label.getComponent<engine::UiSizeFitter>() == nullptr) {
        label.addComponent<engine::UiSizeFitter>().horizontal = true;
    }
}

void BtnIconTextChange::updateIconText(const std::string& text) {
    engine::UiText& label = *lblVal;
    engine::UiImage& icon = *imgIcon;
    label.text = text;
    // The width must be measured after the new text is set, since the icon's place depends on it.
    m_totalLength = StringUtils::getTotalLength(label);
    engine::UiRect& labelRect = label.rect();
    engine::UiRect& iconRect = icon.rect();
    const float iconWidth = iconRect.size.x;
    const float iconScale = icon.transform().localScale().x;
    const float labelScale = label.transform().localScale().x;
    // With an icon 40 wide and a text 100 long, both at scale 1, the label goes to 22 and the icon
    // to -52.
    labelRect.position.x = iconWidth * iconScale * 0.5F + 2;
    iconRect.position.x = labelScale * static_cast<float>(m_totalLength) * -0.5F - 2;
}

} // namespace kelvarra
