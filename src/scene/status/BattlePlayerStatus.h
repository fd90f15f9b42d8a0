#pragma once

#include "engine/core/Handle.h"
#include "engine/world/Component.h"

namespace kelvarra {

namespace engine {
class Object;
}
class CardData;
class Player;

/// The local player's panel beside the hand: energy, deck size, hand changes left, the change and draw buttons, the
/// soldier count and the energy bar. Its texts change only when their values do.
class BattlePlayerStatus : public engine::Component {
public:
    Player* m_player = nullptr;
    engine::Handle<engine::Object> m_textEnergy;
    engine::Handle<engine::Object> m_textCards;
    engine::Handle<engine::Object> m_btnChangeCards;
    engine::Handle<engine::Object> m_drawCard;
    engine::Handle<engine::Object> m_textChangeCards;
    engine::Handle<engine::Object> m_textChangeTime;
    engine::Handle<engine::Object> m_soldierAmount;
    engine::Handle<engine::Object> m_lblSoldierAmount;
    engine::Handle<engine::Object> m_lblSoldierMax;
    engine::Handle<engine::Object> m_imgEnergyBar;
    int m_nCacheEnergy = 0;
    int m_nCacheDecksCount = 0;
    int m_nChangeCardsCount = 0;

    void setPlayer(Player* player) { m_player = player; }
    /// The card flies into its slot from the draw button.
    void ShowDrawCard(CardData& card) const;

    void OnStart() override;
    void OnFrame() override;

    /// The buttons' handlers.
    void OnClickChangeCards() const;
    void OnClickDrawCard() const;

    /// Whether the change button has been disabled for good.
    bool changeDisabled() const { return m_bChangeDisabled; }

private:
    void writeNumber(const engine::Handle<engine::Object>& text, int value) const;
    void refreshCounts();
    void refreshSoldiers() const;

    bool m_bChangeDisabled = false;
};

} // namespace kelvarra
