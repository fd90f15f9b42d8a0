/*
 * Binds the panel's texts and buttons by name in OnStart, then follows m_player each frame.
 * Energy, deck size and used changes are compared with cached copies, and a text is rewritten when
 * its copy differs. The two buttons change nothing here: they pass a command to the player, and
 * the result comes back through the next frames' comparison. Until a player is set, OnFrame does
 * nothing and the buttons send nothing.
 */
#include "scene/status/BattlePlayerStatus.h"

#include "app/services/GameUtility.h"
#include "app/services/SimpleLoader.h"
#include "battle/GameData.h"
#include "battle/players/Player.h"
#include "engine/world/Object.h"
#include "map/MapObject.h"
#include "scene/SceneObjects.h"
#include "scene/hand/BattleCardUI.h"
#include "scene/hand/HandLayout.h"
#include "scene/ports/BattleScreen.h"

namespace kelvarra {
namespace {

// Written beside the soldier count as its limit; nothing here enforces it.
constexpr int kMaxSoldiers = 5;

// Gives null both when there is no map and when the map is of another type, so callers test the
// result.
const MapObject* currentMap() {
    return dynamic_cast<const MapObject*>(GameData::g_map.get());
}

} // namespace

void BattlePlayerStatus::OnStart() {
    BattleScreen& screen = BattleScreen::current();
    if (engine::Object* const energy = object().find("energy")) {
        m_textEnergy = energy->find("Text");
        if (engine::Object* const handle = energy->find("Scrollbar/Sliding Area/Handle")) {
            m_imgEnergyBar = handle;
        }
    }
    if (engine::Object* const cards = object().find("card")) {
        m_textCards = cards->find("Text");
    }
    // The texts must start out equal to the caches: a player whose value is 0 matches the cache,
    // and refreshCounts would then leave the prefab's own text standing.
    writeNumber(m_textEnergy, m_nCacheEnergy);
    writeNumber(m_textCards, m_nCacheDecksCount);
    m_soldierAmount = object().find("soldierAmount");
    if (m_soldierAmount) {
        m_lblSoldierAmount = m_soldierAmount->find("lblAmount");
        m_lblSoldierMax = m_soldierAmount->find("lblMax");
    }
    m_btnChangeCards = object().find("btnChangeCards");
    if (m_btnChangeCards) {
        m_textChangeCards = m_btnChangeCards->find("Text");
        // With no change used yet, the player's count equals the cached 0 and refreshCounts writes
        // nothing, so the full allowance is written here.
        if (m_player != nullptr) {
            writeNumber(m_textChangeCards, m_player->m_nMaxChangeCardTimes - m_nChangeCardsCount);
        }
        screen.onClick(*m_btnChangeCards, [this] { OnClickChangeCards(); });
        if (engine::Object* const slider = m_btnChangeCards->find("Slider")) {
            slider->setActive(false);
        }
    }
    engine::Object* const cardList = sceneObject("Canvas/RightPlayerInfo/cardList");
    m_drawCard = SimpleLoader::InstantiateObject("Prefabs/Battle/btnDrawCard");
    if (m_drawCard) {
        m_drawCard->setParent(cardList, engine::Keep::LocalPlace);
        // On the hand's layer, so that a click on it is no tap on the ground for a selected card.
        GameUtility::SetLayer(*m_drawCard, BattleCardUI::kCardListLayer);
        // Slots count from 0, so index g_nMaxCards is the place just after the last card: with 4
        // cards in slots 0 to 3, the button takes slot 4.
        screen.placeRect(*m_drawCard, hand::kCardSize, hand::kCardAnchor, {hand::slotX(GameData::g_nMaxCards), 0});
        m_drawCard->setActive(false);
        screen.onClick(*m_drawCard, [this] { OnClickDrawCard(); });
    }
}

void BattlePlayerStatus::OnClickChangeCards() const {
    if (m_player != nullptr && !m_bChangeDisabled) {
        m_player->ChangeCardCommand();
    }
}

void BattlePlayerStatus::OnClickDrawCard() const {
    if (m_player != nullptr) {
        m_player->DrawCardCommand();
    }
}

void BattlePlayerStatus::writeNumber(const engine::Handle<engine::Object>& text, int value) const {
    if (text) {
        BattleScreen::current().setText(*text, std::to_string(value));
    }
}

void BattlePlayerStatus::OnFrame() {
    if (m_player == nullptr) {
        return;
    }
    refreshCounts();
    // Nothing clears the flag again, so the button is greyed once and stays so, whichever of the
    // two conditions came first.
    if (!m_bChangeDisabled && m_btnChangeCards && (!m_player->CanChangeCard() || m_player->getDecksCount() == 0)) {
        m_bChangeDisabled = true;
        BattleScreen::current().setInteractable(*m_btnChangeCards, false);
        BattleScreen::current().setGray(*m_btnChangeCards, true);
    }
    refreshSoldiers();
    if (m_imgEnergyBar) {
        // The fill is the complement of the progress: a returned 0.25 fills 0.75 of the image.
        BattleScreen::current().setFill(*m_imgEnergyBar, 1 - m_player->nextAddEnergyPrecent().toFloat());
    }
    const MapObject* const map = currentMap();
    // Testing active() first makes this a single switch; nothing here hides the button again.
    if (m_drawCard && !m_drawCard->active() && map != nullptr && map->m_bShowDrawCard &&
        m_player->getDecksCount() == 0) {
        m_drawCard->setActive(true);
    }
}

void BattlePlayerStatus::refreshCounts() {
    if (m_player->m_nEnergy != m_nCacheEnergy) {
        m_nCacheEnergy = m_player->m_nEnergy;
        writeNumber(m_textEnergy, m_nCacheEnergy);
    }
    if (m_player->getDecksCount() != m_nCacheDecksCount) {
        m_nCacheDecksCount = m_player->getDecksCount();
        writeNumber(m_textCards, m_nCacheDecksCount);
    }
    // The cache holds the changes used while the text shows those left: 1 used of 3 writes 2.
    if (m_player->m_nChangeCardTimes != m_nChangeCardsCount) {
        m_nChangeCardsCount = m_player->m_nChangeCardTimes;
        writeNumber(m_textChangeCards, m_player->m_nMaxChangeCardTimes - m_nChangeCardsCount);
    }
}

void BattlePlayerStatus::refreshSoldiers() const {
    if (!m_soldierAmount) {
        return;
    }
    const MapObject* const map = currentMap();
    const bool shown = map != nullptr && map->m_bShowSoldierAmount;
    m_soldierAmount->setActive(shown);
    if (shown) {
        writeNumber(m_lblSoldierAmount, m_player->getUnitAmount());
        writeNumber(m_lblSoldierMax, kMaxSoldiers);
    }
}

// An inactive button still has a position, so this works before the button is shown. Without the
// button the card keeps the start position it had.
void BattlePlayerStatus::ShowDrawCard(CardData& card) const {
    if (m_drawCard) {
        card.FlipStartPosition = m_drawCard->transform().position();
    }
}

} // namespace kelvarra
