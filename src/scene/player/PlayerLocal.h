#pragma once

#include "battle/players/Player.h"
#include "engine/core/Handle.h"
#include "view/camera/CameraPorts.h"

#include <glm/vec2.hpp>

#include <vector>

namespace kelvarra {

namespace engine {
class Object;
}
class BattleCardUI;
class BattlePlayerPlaceZone;
class BattlePlayerStatus;
class Joystick;

/// The player of this device. For the simulation an ordinary player that executes only the commands that come back
/// through the connection; what it adds is the device side: the camera, the stick, the hand and the local panel.
/// Nothing here writes simulation state.
class PlayerLocal : public Player, public HandDrag {
public:
    /// Null in a replay or without a hero.
    Joystick* m_joystick = nullptr;
    std::vector<engine::Handle<BattleCardUI>> m_cardUiList;
    engine::Handle<BattlePlayerPlaceZone> m_placeZone;
    engine::Handle<BattleCardUI> m_selectedCardUI;
    engine::Handle<engine::Object> m_imageCardDesc;
    engine::Handle<engine::Object> m_textCardDesc;
    engine::Handle<BattlePlayerStatus> battlePlayerStatus;
    /// Normalised; zero while released or while the hero cannot move.
    glm::vec2 m_v2Joystick{};

    PlayerLocal(int playerId, int index);

    Joystick* joystick() const { return m_joystick; }
    BattleCardUI* SelectedCardUI() const { return m_selectedCardUI.get(); }

    void OnInit() override;
    void updateLogic(Fix64 dt) override;
    void HeroRespawn() override;
    void ShowDrawCard(CardData& card) override;
    void OnHeroDie() override;
    glm::vec2 JoystickPosition() const override;
    void ShowCardList() override;

    /// The stick's value-changed handler.
    void OnJoystickChanged(glm::vec2 direction);

    void SetSelectedCard(BattleCardUI* card);
    void ShowPlaceZone(CardType type);
    void HidePlaceZone();
    /// True also without a zone.
    bool PlaceZoneVisible() const;
    void ChangePlaceZone(bool inRange);

    // A drag on the battlefield goes to the selected card.
    bool takesDrag() const override;
    void OnBeginDrag(const glm::vec2& pointer) override;
    void OnDrag(const glm::vec2& pointer) override;
    void OnEndDrag(const glm::vec2& pointer) override;

private:
    bool heroCanMove() const;
    /// The fog that the camera on `camera` draws is the one of this player's troop.
    void showFogOf(engine::Object& camera) const;
    void makeJoystick();
    void makeHand(engine::Object& cardList);
};

} // namespace kelvarra
