/*
 * Builds and drives one side's panel during a replay. Init makes the card slots, measures how far
 * they reach, binds the texts and then scales the panel, in that order because each size depends
 * on the step before. OnFrame copies the player's state into the panel, doing nothing until a
 * player is set. ShowCardPlace and ShowDrawCard are called from outside, for a card played and a
 * card drawn.
 */
#include "scene/status/PlayerStatusView.h"

#include "app/services/SimpleLoader.h"
#include "battle/GameData.h"
#include "battle/players/Player.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Object.h"
#include "map/MapObject.h"
#include "scene/SceneObjects.h"
#include "scene/hand/BattleCardUI.h"
#include "scene/hand/HandLayout.h"
#include "scene/ports/BattleScreen.h"
#include "view/camera/CameraFollow.h"

#include <algorithm>
#include <cmath>

namespace kelvarra {
namespace {

// Where the left panel's first slot lies; the right panel takes its places from hand::slotX
// instead.
constexpr float kLeftFirstX = 40;
// The largest scale a replay panel gets; fitToScreen may go below it.
constexpr float kReplayScale = 0.8F;
/// Canvas units kept clear between the two panels' hands.
constexpr float kReplayGap = 20;
constexpr glm::vec2 kPlacedSize{110, 150};
constexpr float kPlacedX = 80;
constexpr float kPlacedY = 250;
// Added to the transform's position rather than to the rect's, toward the middle of the screen on
// either side.
constexpr float kPlacedFlight = 100;
constexpr float kPlacedSeconds = 1;

void writeCount(const engine::Handle<engine::Object>& text, int value) {
    if (text) {
        BattleScreen::current().setText(*text, std::to_string(value));
    }
}

void hideIfThere(engine::Object* object) {
    if (object != nullptr) {
        object->setActive(false);
    }
}

} // namespace

void PlayerStatusView::Init() {
    if (!GameData::g_bRplayMode) {
        if (Left) {
            object().setActive(false);
        }
        return;
    }
    if (engine::Object* const cardList = object().find("cardList")) {
        // The slots have to exist before they are measured; with none, the reach could stay 0 and
        // fitToScreen would use its default scale.
        makeSlots(*cardList);
        measureReach();
    }
    bindStatus();
    if (engine::Object* const head = object().find("imgHead")) {
        m_imgHead = head;
        m_imgFrame = head->find("Image");
        m_txtName = head->find("Text");
        // The player is read when the head is clicked, not when the handler is bound, so it may be
        // set after Init.
        BattleScreen::current().onClick(*head, [this] {
            if (CameraFollow* const camera = mainCameraFollow(); camera != nullptr && player != nullptr) {
                camera->m_player = player;
            }
        });
    }
    fitToScreen();
}

// The inner edge is the right one for the left panel and the left one for the right panel.
// Dividing by the panel's current scale gives the reach at full size: an edge 400 from the pivot
// at scale 0.8 yields 500.
void PlayerStatusView::measureReach() {
    const auto* const panel = object().getComponent<engine::UiRect>();
    engine::Object* const cardList = object().find("cardList");
    if (panel == nullptr || cardList == nullptr) {
        return;
    }
    const engine::UiPlacement own = panel->placement();
    const float unit = own.scale().x;
    for (engine::Object* const child : cardList->children()) {
        if (const auto* const rect = child->getComponent<engine::UiRect>()) {
            const float inner = rect->placement().at({Left ? 1.0F : 0.0F, 0.5F}).x;
            m_fReach = std::max(m_fReach, std::abs(inner - own.origin.x) / unit);
        }
    }
}

// Each panel may use half the canvas less half the gap and less its pivot's distance from the
// edge. With a width of 1280, a distance of 100 and a reach of 800, that leaves 530, below the cap
// of 640, so the scale is 530 / 800 = 0.6625. At 1920 the room is 850, the cap applies and the
// scale is 0.8. Requiring a positive reach keeps the division valid.
void PlayerStatusView::fitToScreen() {
    float scale = kReplayScale;
    const auto* const panel = object().getComponent<engine::UiRect>();
    const engine::UiCanvas* const canvas = engine::UiCanvas::of(object());
    const auto* const screen = canvas != nullptr ? canvas->object().getComponent<engine::UiRect>() : nullptr;
    if (panel != nullptr && screen != nullptr && m_fReach > 0) {
        const float fromEdge = std::abs(panel->position.x);
        scale = std::clamp((screen->extent().x - kReplayGap) / 2 - fromEdge, 0.0F, kReplayScale * m_fReach) / m_fReach;
    }
    object().transform().setLocalScale(glm::vec3(scale));
}

void PlayerStatusView::makeSlots(engine::Object& cardList) {
    const int count = GameData::g_nMaxCards;
    for (int i = 1; i <= count; ++i) {
        engine::Object* const slot = SimpleLoader::InstantiateObject("Prefabs/card");
        if (slot == nullptr) {
            return;
        }
        slot->setParent(&cardList, engine::Keep::LocalPlace);
        // Index counts from 1 but places count from 0, so card 1 of the left panel lies at 40 and
        // card 2 one kCardStep further.
        const float x = Left ? kLeftFirstX + hand::kCardStep * static_cast<float>(i - 1) : hand::slotX(i - 1);
        BattleScreen::current().placeRect(*slot, hand::kCardSize, hand::kCardAnchor, {x, 0});
        auto& card = slot->addComponent<BattleCardUI>();
        card.Index = i;
        m_cardUiList.emplace_back(card);
    }
    hideIfThere(cardList.find("Image"));
    m_drawCard = SimpleLoader::InstantiateObject("Prefabs/Battle/btnDrawCard");
    if (m_drawCard) {
        m_drawCard->setParent(&cardList, engine::Keep::LocalPlace);
        // One place past the last slot on either side, since index count follows the slots 0 to
        // count - 1.
        const float x = Left ? static_cast<float>(count) * hand::kCardStep + kLeftFirstX : hand::slotX(count);
        BattleScreen::current().placeRect(*m_drawCard, hand::kCardSize, hand::kCardAnchor, {x, 0});
        m_drawCard->setActive(false);
    }
}

// A child that is not found leaves its handle empty, and writeCount then skips it. The slider and
// the soldier count are hidden because nothing in this panel updates them.
void PlayerStatusView::bindStatus() {
    engine::Object* const status = object().find("status");
    if (status == nullptr) {
        return;
    }
    m_txtEnergy = status->find("energy/Text");
    m_txtCards = status->find("card/Text");
    m_txtChangeTimes = status->find("btnChangeCards/Text");
    hideIfThere(status->find("btnChangeCards/Slider"));
    hideIfThere(status->find("soldierAmount"));
}

void PlayerStatusView::OnFrame() {
    if (!GameData::g_bRplayMode || player == nullptr) {
        return;
    }
    // Repeated each frame so that the panel follows a change of the canvas width.
    fitToScreen();
    // Name and portrait are written once, on the first frame that has both a player and a head.
    if (!m_bHeadShown && m_imgHead) {
        m_bHeadShown = true;
        if (m_txtName) {
            BattleScreen::current().setText(*m_txtName, player->m_name);
        }
        BattleScreen::current().setSprite(*m_imgHead, "image/playerHead/" + player->m_avatar);
    }
    writeCount(m_txtEnergy, player->m_nEnergy);
    writeCount(m_txtCards, player->getDecksCount());
    writeCount(m_txtChangeTimes, player->m_nMaxChangeCardTimes - player->m_nChangeCardTimes);
    // Slots past the end of the hand are given null, so a slot does not keep a card that has left:
    // with 3 cards and 4 slots, the last one gets null.
    for (std::size_t i = 0; i < m_cardUiList.size(); ++i) {
        if (m_cardUiList[i]) {
            m_cardUiList[i]->SetCardData(player, i < player->m_listCards.size() ? player->m_listCards[i] : nullptr);
        }
    }
    const auto* const map = dynamic_cast<const MapObject*>(GameData::g_map.get());
    if (m_drawCard && !m_drawCard->active() && map != nullptr && map->m_bShowDrawCard && player->getDecksCount() == 0) {
        m_drawCard->setActive(true);
    }
}

void PlayerStatusView::ShowCardPlace(CardData& card) {
    if (!GameData::g_bRplayMode || player == nullptr) {
        return;
    }
    engine::Object* const copy = SimpleLoader::InstantiateObject("Prefabs/card");
    if (copy == nullptr) {
        return;
    }
    // Mirrors the flight: the left panel's copy starts 80 in from the left and moves right, the
    // right panel's does the opposite.
    const float side = Left ? 1.0F : -1.0F;
    copy->setParent(&object(), engine::Keep::LocalPlace);
    BattleScreen::current().placeRect(*copy, kPlacedSize, {Left ? 0.0F : 1.0F, 0.5F}, {side * kPlacedX, kPlacedY});
    BattleScreen& screen = BattleScreen::current();
    if (engine::Object* const root = copy->find("root")) {
        root->transform().setLocalPosition({side * kPlacedX, 0, 0});
    }
    if (engine::Object* const detail = copy->find("root/cardDetail")) {
        // The card must have its base set. Pictures are chosen by number: id 12, energy 3 and
        // level 2 load image/card/12, card_energy_3 and card_level_di_2.
        const CardBase& base = *card.m_cardBase;
        if (engine::Object* const name = detail->find("Text")) {
            screen.setText(*name, base.m_sCardName);
        }
        if (engine::Object* const image = detail->find("Image")) {
            screen.setSprite(*image, "image/card/" + std::to_string(base.m_nCardId));
        }
        if (engine::Object* const energy = detail->find("energyImage")) {
            screen.setSprite(*energy, "texture/card/card_energy_" + std::to_string(base.m_nCardEnergy));
        }
        if (engine::Object* const level = detail->find("levelImage")) {
            screen.setSprite(*level, "texture/card/card_level_di_" + std::to_string(card.m_level));
        }
    }
    // Read after placeRect, because the target is measured from the place the copy was given.
    const glm::vec3 to = copy->transform().position() + glm::vec3(side * kPlacedFlight, 0, 0);
    engine::service<engine::Tweens>().move(copy->transform(), to, kPlacedSeconds)->setEase(engine::Ease::OutQuint);
    // The delay equals the flight time, so the copy goes as it arrives and needs no owner here.
    copy->destroy(kPlacedSeconds);
}

// Needs no replay test: makeSlots fills the handle, and Init reaches that in a replay alone.
void PlayerStatusView::ShowDrawCard(CardData& card) {
    if (m_drawCard) {
        card.FlipStartPosition = m_drawCard->transform().position();
    }
}

} // namespace kelvarra
