#pragma once

#include "battle/ports/PlayerPanel.h"
#include "engine/core/Handle.h"
#include "engine/world/Component.h"

#include <vector>

namespace kelvarra {

namespace engine {
class Object;
}
class BattleCardUI;

/// A side's player panel. In a replay it shows a recorded player's hand, energy and deck, lets the viewer follow that
/// player with the camera, and flies a copy of each card played out of the panel; both panels are drawn smaller where
/// the two would not fit side by side. Outside replays the left panel hides itself and neither shows anything.
class PlayerStatusView : public engine::Component, public PlayerPanel {
public:
    engine::Handle<engine::Object> m_txtChangeTimes;
    engine::Handle<engine::Object> m_txtEnergy;
    engine::Handle<engine::Object> m_txtCards;
    std::vector<engine::Handle<BattleCardUI>> m_cardUiList;
    engine::Handle<engine::Object> m_imgHead;
    engine::Handle<engine::Object> m_imgFrame;
    engine::Handle<engine::Object> m_txtName;
    engine::Handle<engine::Object> m_drawCard;
    bool Left = false;

    engine::Lifeline lifeline() const override { return Component::lifeline(); }

    void Init();
    void OnFrame() override;
    void ShowCardPlace(CardData& card) override;
    void ShowDrawCard(CardData& card) override;

private:
    void makeSlots(engine::Object& cardList);
    void bindStatus();
    void measureReach();
    void fitToScreen();
    bool m_bHeadShown = false;
    /// From the panel's pivot to the inner edge of the farthest of its slots and draw button, at full size.
    float m_fReach = 0;
};

} // namespace kelvarra
