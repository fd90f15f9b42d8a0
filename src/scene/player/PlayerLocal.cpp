/*
 * Connects the player at this device with the battle scene: camera, fog, joystick, card hand and
 * status panel. OnInit finds or creates these parts and gives them a pointer to the player;
 * afterwards input flows in through the joystick and drag methods, and cards and energy flow out
 * to the slots. The selected card and the place zone are shared state: selecting a card shows the
 * zone, and drags reach the card only while one is selected. Most scene parts are optional and are
 * checked before use.
 */
#include "scene/player/PlayerLocal.h"

#include "app/services/SimpleLoader.h"
#include "battle/GameData.h"
#include "battle/units/UnitHero.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/fog/Fog.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "scene/SceneObjects.h"
#include "scene/hand/BattleCardUI.h"
#include "scene/hand/HandLayout.h"
#include "scene/ports/BattleScreen.h"
#include "scene/status/BattlePlayerPlaceZone.h"
#include "scene/status/BattlePlayerStatus.h"
#include "view/camera/CameraFollow.h"
#include "view/camera/ScreenDrag.h"

#include <glm/geometric.hpp>

namespace kelvarra {
namespace {} // namespace

PlayerLocal::PlayerLocal(int playerId, int index) : Player(playerId, index) {
    m_bLocal = true;
}

// The main camera is the precondition for everything else: without it the method returns early and
// there is neither joystick nor hand nor status panel.
void PlayerLocal::OnInit() {
    m_bLocal = true;
    CameraFollow* const camera = mainCameraFollow();
    if (camera == nullptr) {
        return;
    }
    camera->m_player = this;
    showFogOf(camera->object());
    if (engine::Object* const miniMap = engine::world().find("MiniMapCamera")) {
        showFogOf(*miniMap);
    }
    for (ScreenDrag* drag : engine::world().findAll<ScreenDrag>()) {
        drag->m_hand = this;
    }
    GameData::connection().m_player = this;
    // A replay takes no steering, and without a hero there is nothing to steer.
    if (!GameData::g_bRplayMode && m_hero != nullptr) {
        makeJoystick();
    }
    if (engine::Object* const cardList = sceneObject("Canvas/RightPlayerInfo/cardList")) {
        makeHand(*cardList);
    }
    if (engine::Object* const status = sceneObject("Canvas/RightPlayerInfo/status")) {
        auto& panel = status->addComponent<BattlePlayerStatus>();
        panel.m_player = this;
        battlePlayerStatus = panel;
    }
    if (engine::Object* const head = sceneObject("Canvas/RightPlayerInfo/imgHead")) {
        head->setActive(false);
    }
}

void PlayerLocal::showFogOf(engine::Object& camera) const {
    if (auto* const fog = camera.getComponent<engine::FogOfWar>()) {
        // Troop ids are one higher than the fog's team numbers: troop 1 sees through team 0.
        fog->team = troop().m_troopId - 1;
    }
}

void PlayerLocal::makeJoystick() {
    engine::Object* const parent = sceneObject("Canvas/BattleUI");
    engine::Object* const stick = SimpleLoader::InstantiateObject("UI/Joystick/Joystick");
    if (parent == nullptr || stick == nullptr) {
        engine::log::error("The battle has no joystick: it needs Canvas/BattleUI and UI/Joystick/Joystick.");
        return;
    }
    stick->setParent(parent, engine::Keep::LocalPlace);
    stick->transform().setLocalPosition(glm::vec3(0));
    // The callback keeps a bare pointer to this player, so the player has to outlive the binding.
    m_joystick = BattleScreen::current().bindJoystick(*stick, [this](glm::vec2 v) { OnJoystickChanged(v); });
    if (m_joystick != nullptr) {
        m_joystick->setDynamic(true);
    }
}

void PlayerLocal::makeHand(engine::Object& cardList) {
    // Creates the full number of slots whatever the player holds; ShowCardList later fills or
    // empties them.
    for (int i = 0; i < GameData::g_nMaxCards; ++i) {
        engine::Object* const slot = SimpleLoader::InstantiateObject("Prefabs/card");
        if (slot == nullptr) {
            engine::log::error("The hand has no slots: Prefabs/card is missing.");
            return;
        }
        slot->setParent(&cardList, engine::Keep::LocalPlace);
        BattleScreen::current().placeRect(*slot, hand::kCardSize, hand::kCardAnchor, {hand::slotX(i), 0});
        auto& card = slot->addComponent<BattleCardUI>();
        card.playerLocal = this;
        // Kept as a handle, which can become empty, so users of the list test each slot first.
        m_cardUiList.emplace_back(card);
    }
    m_imageCardDesc = cardList.find("Image");
    if (m_imageCardDesc) {
        m_textCardDesc = m_imageCardDesc->find("Text");
        m_imageCardDesc->setActive(false);
    }
}

void PlayerLocal::updateLogic(Fix64 dt) {
    Player::updateLogic(dt);
}

bool PlayerLocal::heroCanMove() const {
    return m_hero != nullptr && !m_hero->m_bKilled && m_hero->CanMove();
}

void PlayerLocal::OnJoystickChanged(glm::vec2 direction) {
    // Only the direction counts, not how far the stick is pushed: (3, 4) becomes (0.6, 0.8). The
    // length test keeps a centred stick from being normalised, which would divide by zero.
    m_v2Joystick = glm::length(direction) > 0 && heroCanMove() ? glm::normalize(direction) : glm::vec2();
}

glm::vec2 PlayerLocal::JoystickPosition() const {
    // Checked again on reading, because the hero may have died or been stopped since the stick
    // last moved.
    return heroCanMove() ? m_v2Joystick : glm::vec2();
}

// The place zone hangs on the hero's view object, so it is added when the hero appears. Until then
// the zone methods do nothing.
void PlayerLocal::HeroRespawn() {
    if (m_hero != nullptr && m_hero->m_viewObject) {
        m_placeZone = m_hero->m_viewObject->addComponent<BattlePlayerPlaceZone>();
    }
}

// Slot i shows card i, and slots beyond the hand are emptied: with 4 slots and 3 cards the last
// one gets null. A card can be dragged when the energy at least equals its cost, so 3 energy is
// enough for a cost of 3.
void PlayerLocal::ShowCardList() {
    for (std::size_t i = 0; i < m_cardUiList.size(); ++i) {
        BattleCardUI* const slot = m_cardUiList[i].get();
        if (slot == nullptr) {
            continue;
        }
        if (i < m_listCards.size()) {
            CardData* const card = m_listCards[i];
            slot->SetCardData(this, card);
            slot->setCanDrag(m_nEnergy >= card->m_cardBase->m_nCardEnergy);
        } else {
            slot->SetCardData(this, nullptr);
        }
    }
}

// Keeps at most one slot selected by clearing the others. Null ends the selection: no slot equals
// null, so each one is cleared and the zone is hidden.
void PlayerLocal::SetSelectedCard(BattleCardUI* card) {
    m_selectedCardUI = card;
    for (const engine::Handle<BattleCardUI>& slot : m_cardUiList) {
        if (slot && slot.get() != card) {
            slot->setSelected(false);
        }
    }
    if (card == nullptr) {
        HidePlaceZone();
        return;
    }
    BattleScreen::current().playSound("music/effects/troop_card_click.wav");
    // An empty slot has no card data, and then the zone is left as it was.
    if (const CardData* const data = card->cardData()) {
        ShowPlaceZone(data->m_cardBase->m_cardType);
    }
}

void PlayerLocal::ShowPlaceZone(CardType type) {
    if (m_placeZone) {
        m_placeZone->bShow = true;
        m_placeZone->ChangeSize(type == CardType::Magic ? GameData::g_fixPlaceCardSizeMagic
                                                        : GameData::g_fixPlaceCardSizeUnit);
    }
}

void PlayerLocal::HidePlaceZone() {
    if (m_placeZone) {
        m_placeZone->bShow = false;
    }
}

bool PlayerLocal::PlaceZoneVisible() const {
    // A missing zone counts as visible, so that takesDrag does not block a selected card just
    // because no zone exists.
    return !m_placeZone || m_placeZone->bShow;
}

void PlayerLocal::ChangePlaceZone(bool inRange) {
    if (m_placeZone && m_placeZone->bShow) {
        m_placeZone->ChangePlaceZoneInRange(inRange);
    }
}

// A card held at the moment of death is cancelled, as the zone around the hero is no longer shown.
void PlayerLocal::OnHeroDie() {
    HidePlaceZone();
    if (m_selectedCardUI) {
        m_selectedCardUI->CancelPlace();
    }
}

void PlayerLocal::ShowDrawCard(CardData& card) {
    if (battlePlayerStatus) {
        battlePlayerStatus->ShowDrawCard(card);
    }
}

bool PlayerLocal::takesDrag() const {
    return m_selectedCardUI && PlaceZoneVisible();
}

// This and the next two methods pass a drag on the screen to the selected card as if the card
// itself were dragged. The pointer id is fixed at 0, so separate fingers are not told apart.
void PlayerLocal::OnBeginDrag(const glm::vec2& pointer) {
    if (m_selectedCardUI) {
        m_selectedCardUI->OnBeginDrag({.pointerId = 0, .position = pointer});
    }
}

void PlayerLocal::OnDrag(const glm::vec2& pointer) {
    if (m_selectedCardUI) {
        m_selectedCardUI->OnDrag({.pointerId = 0, .position = pointer});
    }
}

void PlayerLocal::OnEndDrag(const glm::vec2& pointer) {
    if (m_selectedCardUI) {
        m_selectedCardUI->OnEndDrag({.pointerId = 0, .position = pointer});
    }
}

} // namespace kelvarra
