/*
 * Turns pointer input on a hand slot into a placed card. A drag comes in through `onPointer`,
 * which leads to `OnBeginDrag`, `OnDrag` and `OnEndDrag`; a click selects the card, and `OnFrame`
 * then watches for the tap that places it. Both routes end in `PlaceCard`, which checks the spot
 * and sends the command through the player. `m_nPointerId` keeps them apart: `kNoPointer` leaves
 * the slot to the tap route, any other value ties it to that pointer's drag. `SetCardData` ends
 * either route before it binds another card.
 */
#include "scene/hand/BattleCardUI.h"

#include "app/services/SimpleLoader.h"
#include "battle/GameData.h"
#include "battle/units/BattleUnitObject.h"
#include "battle/units/UnitFactory.h"
#include "battle/units/UnitHero.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/world/Object.h"
#include "map/MapCatalog.h"
#include "map/terrain/Node.h"
#include "map/terrain/PathRequestManager.h"
#include "math/FixVector2.h"
#include "scene/hand/BattleCardDragCancelRange.h"
#include "scene/hand/CardTurn.h"
#include "scene/hand/HandLayout.h"
#include "scene/player/PlayerLocal.h"
#include "scene/ports/BattleScreen.h"

#include <algorithm>

namespace kelvarra {
namespace {

constexpr float kRootScale = 0.93F;
constexpr float kSelectedRise = 10;
// The height at which the range projector is placed, whatever the height of the ground under the
// pointer.
constexpr float kProjectorHeight = 2;
/// The front of a side without units.
constexpr Fix64 kNoFrontMin = 100;
// Both values seed the minimum and maximum in `isInFaceToFaceFront`, where the first unit inside
// them takes over.
constexpr Fix64 kNoFrontMax = -100;

bool isFaceToFace() {
    return GameData::map().Catalog == MapCatalog::kFaceToFace;
}

BattleScreen& screen() {
    return BattleScreen::current();
}

} // namespace

void BattleCardUI::OnStart() {
    isray = true;
    // Narrows the member's default of layers 9 and 10 to layer 9 alone, so `groundPoint` hits
    // nothing but the ground.
    mask = kGroundMask;
    m_bCanDrag = false;
    m_nPointerId = kNoPointer;
    m_transCardRoot = object().find("root");
    // `started()` tests this handle. Without a root the slot never counts as started, and
    // `SetCardData` stores the player and nothing more.
    if (!m_transCardRoot) {
        return;
    }
    m_transCardRoot->transform().setLocalScale(glm::vec3(kRootScale));
    m_transCardRoot->transform().setLocalPosition(hand::kRootPosition);
    // Parts that the prefab lacks stay null, which is why each use of them tests the handle first.
    if (engine::Object* const detail = m_transCardRoot->find("cardDetail")) {
        m_textName = detail->find("Text");
        m_image = detail->find("Image");
        m_energyImage = detail->find("energyImage");
        m_levelImage = detail->find("levelImage");
        m_bgImage = detail->find("cardBg");
        m_nameBgImage = detail->find("imgNameDi");
        m_cardFrame = detail->find("frame");
    }
    m_cardBack = m_transCardRoot->find("back");
    // The resting height in world space, read once. `setSelected` works from it instead of from
    // the current height, so selecting twice does not raise the slot twice: from 50 it goes to 60,
    // and back to 50.
    m_fInitY = transform().position().y;
}

void BattleCardUI::SetCardData(Player* player, CardData* cardData) {
    m_player = player;
    if (!started()) {
        return;
    }
    if (cardData == nullptr) {
        // Ends a drag or selection while the old card is still bound; the projector and the marks
        // on units would otherwise outlive it.
        dropCardInHand();
        m_cardData = nullptr;
        m_transCardRoot->setActive(false);
        return;
    }
    // A zero vector means that no flip is due. It is zeroed after use, so each start position
    // plays one flip. This comes before the same-card test, so a card already in the slot can flip
    // too.
    if (cardData->FlipStartPosition != glm::vec3(0)) {
        m_transCardRoot->transform().setPosition(cardData->FlipStartPosition + hand::kRootPosition);
        cardData->FlipStartPosition = glm::vec3(0);
        if (auto* const turn = m_transCardRoot->getComponent<CardTurn>()) {
            turn->StartFlip();
        }
    }
    m_transCardRoot->setActive(true);
    // Binding the same card again leaves a running drag or selection alone. It also does not bring
    // back parts that `PlaceCard` hid.
    if (cardData == m_cardData) {
        return;
    }
    dropCardInHand();
    m_cardData = cardData;
    loadFace(*cardData);
    // Needed because placing the previous card hid these parts.
    SetCardVisible(true);
}

// Sprite names are built from numbers: card id 12 gives "image/card/12". The card must have its
// `m_cardBase`.
void BattleCardUI::loadFace(const CardData& card) const {
    const CardBase& base = *card.m_cardBase;
    if (m_textName) {
        screen().setText(*m_textName, base.m_sCardName);
    }
    if (m_image) {
        screen().setSprite(*m_image, "image/card/" + std::to_string(base.m_nCardId));
    }
    if (m_energyImage) {
        screen().setSprite(*m_energyImage, "texture/card/card_energy_" + std::to_string(base.m_nCardEnergy));
    }
    if (m_levelImage) {
        screen().setSprite(*m_levelImage, "texture/card/card_level_di_" + std::to_string(card.m_level));
    }
}

// Hides the parts, not the root, whose own active state `SetCardData` controls.
void BattleCardUI::SetCardVisible(bool visible) {
    for (const engine::Handle<engine::Object>& part :
         {m_textName, m_image, m_energyImage, m_levelImage, m_bgImage, m_nameBgImage, m_cardBack, m_cardFrame}) {
        if (part) {
            part->setActive(visible);
        }
    }
}

// The flag is kept even before the start, but the graying needs the parts. If it turns false
// during a drag, `OnDrag` stops following and `OnEndDrag` drops the card unplayed.
void BattleCardUI::setCanDrag(bool value) {
    m_bCanDrag = value;
    if (started()) {
        setGray(!value);
    }
}

void BattleCardUI::setGray(bool gray) const {
    for (const engine::Handle<engine::Object>& image : {m_image, m_energyImage, m_levelImage}) {
        if (image) {
            screen().setGray(*image, gray);
        }
    }
}

void BattleCardUI::setSelected(bool value) {
    m_bSelected = value;
    glm::vec3 position = transform().position();
    position.y = m_fInitY + (value ? kSelectedRise : 0);
    transform().setPosition(position);
}

// A second click on a selected card deselects it. Whether the card is affordable is not asked
// here, so it can be selected early; `PlaceCard` does the refusing.
void BattleCardUI::OnPointerClick(const PointerEventData& /*event*/) {
    if (GameData::g_bRplayMode || !canDrag || playerLocal == nullptr) {
        return;
    }
    if (m_cardData == nullptr) {
        setSelected(false);
        return;
    }
    setSelected(!m_bSelected);
    playerLocal->SetSelectedCard(m_bSelected ? this : nullptr);
}

void BattleCardUI::OnBeginDrag(const PointerEventData& event) {
    // The pointer test keeps a second finger from taking over a drag that is already under way.
    if (GameData::g_bRplayMode || m_cardData == nullptr || !canDrag || !m_bCanDrag || m_nPointerId != kNoPointer ||
        playerLocal == nullptr) {
        return;
    }
    m_nPointerId = event.pointerId;
    setSelected(true);
    playerLocal->SetSelectedCard(this);
    parents = object().parent();
    beginposition = transform().position();
    isray = false;
    // Lives as long as the drag. `PlaceCard` and `endDrag` both destroy it, and anything else set
    // up here must likewise be undone in both.
    m_goAttackDistance = SimpleLoader::InstantiateObject("Prefabs/AttackDistance");
    if (m_goAttackDistance) {
        screen().setProjectorSize(*m_goAttackDistance,
                                  m_cardData->m_fixAttackDistance.toFloat() * hand::kProjectorMargin);
    }
    playerLocal->ShowPlaceZone(m_cardData->m_cardBase->m_cardType);
    BattleCardDragCancelRange::Show();
}

void BattleCardUI::OnDrag(const PointerEventData& event) {
    if (GameData::g_bRplayMode || m_cardData == nullptr || !m_bCanDrag || event.pointerId != m_nPointerId) {
        return;
    }
    // Called for the zone's look; the answer that counts is asked for again at the drop.
    BattleCardDragCancelRange::CheckPointInRange(event.position);
    const glm::vec3 ground = groundPoint(event.position);
    if (m_goAttackDistance) {
        m_goAttackDistance->transform().setPosition({ground.x, kProjectorHeight, ground.z});
    }
    if (playerLocal != nullptr) {
        // Shows whether the range allows this spot. The map's own check comes at the drop, so a
        // spot shown as allowed can still be refused.
        playerLocal->ChangePlaceZone(CheckPositionInRange(Fix64(ground.x), Fix64(ground.z)));
    }
    movePreview(ground);
}

void BattleCardUI::movePreview(const glm::vec3& ground) {
    // Made at the first move and kept on the card data, so later moves reuse it. A card without a
    // unit gets no preview and marks nothing.
    if (m_cardData->battleUnitObject == nullptr) {
        const UnitBase* const unit = m_cardData->m_cardBase->getUnitBase();
        if (unit == nullptr) {
            return;
        }
        UnitCreateParams preview(unit->m_id, CardType::None);
        preview.noView = true;
        m_cardData->battleUnitObject = UnitFactory::make(preview, m_player, m_cardData->getLevelEffect());
        if (m_cardData->battleUnitObject == nullptr) {
            return;
        }
    }
    BattleUnitObject& preview = *m_cardData->battleUnitObject;
    // The position has to be set before the search below, which looks for targets around the
    // preview.
    preview.SetLogicPosition({Fix64(ground.x), Fix64::Zero, Fix64(ground.z)}, true);
    // Marks of the previous position go first, or units that the drag has moved away from would
    // stay highlighted.
    clearRangeMarks();
    if (preview.m_normalAttack == nullptr) {
        return;
    }
    for (const TargetObject& target :
         GameData::g_troopManager.getTargetInSkillRange(preview, *preview.m_normalAttack)) {
        if (target.m_target != nullptr) {
            target.m_target->m_bIsInPlaceRange = true;
        }
    }
}

void BattleCardUI::OnEndDrag(const PointerEventData& event) {
    if (GameData::g_bRplayMode || m_cardData == nullptr || !canDrag || event.pointerId != m_nPointerId) {
        return;
    }
    if (!m_bCanDrag) {
        // No longer affordable: a drop would do nothing, and the slot would wait for this pointer for ever.
        endDrag();
        return;
    }
    // The cancel test below still runs after hiding and may change the zone's look; the next
    // `Show` resets it.
    BattleCardDragCancelRange::Hide();
    PlaceCard(event.position, BattleCardDragCancelRange::CheckPointInRange(event.position));
    // `PlaceCard` also serves the tap route and does not touch the pointer, so it is released
    // here. Otherwise `OnBeginDrag` would refuse the next drag.
    m_nPointerId = kNoPointer;
}

void BattleCardUI::dropCardInHand() {
    // A dragged card is selected as well, so the drag is tested first; `endDrag` includes the
    // deselection.
    if (m_nPointerId != kNoPointer) {
        endDrag();
    } else if (m_bSelected) {
        deselect();
    }
}

void BattleCardUI::deselect() {
    setSelected(false);
    if (playerLocal != nullptr) {
        // Which also hides the placement circle.
        playerLocal->SetSelectedCard(nullptr);
    }
}

// Undoes what `OnBeginDrag` set up without trying to place the card. The order of placing and
// cleaning up in `PlaceCard` does not matter here, as nothing is played.
void BattleCardUI::endDrag() {
    BattleCardDragCancelRange::Hide();
    deselect();
    if (m_goAttackDistance) {
        m_goAttackDistance->destroy();
        m_goAttackDistance = nullptr;
    }
    isray = true;
    m_nPointerId = kNoPointer;
    clearRangeMarks();
}

void BattleCardUI::OnFrame() {
    // During a drag the release belongs to `OnEndDrag`; handling it here as well would place the
    // card twice.
    if (!m_bSelected || m_cardData == nullptr || m_nPointerId != kNoPointer || playerLocal == nullptr) {
        return;
    }
    const engine::Input& input = engine::service<engine::Input>();
    const auto pointers = input.pointers();
    const Joystick* const stick = playerLocal->joystick();
    const auto downCount = std::ranges::count(pointers, true, &engine::PointerState::down);
    // With the stick dragged and one pointer down, that pointer is steering, so the selection is
    // dropped. A second pointer brings the count to 2, and the tap is considered.
    if (stick != nullptr && stick->IsDragging() && downCount < 2) {
        playerLocal->SetSelectedCard(nullptr);
        return;
    }
    const engine::PointerState* tap = screen().isTouchDevice() ? firstTouch(pointers) : nullptr;
    if (tap == nullptr) {
        tap = mouse(pointers);
    }
    // A release over the card list does not place. This covers the release of the very click that
    // selected the card.
    if (tap == nullptr || !tap->releasedThisFrame || IsPointerOverCardList(tap->position)) {
        return;
    }
    PlaceCard(tap->position, false);
}

// The result points into the span, so it is valid no longer than the caller's pointer list.
const engine::PointerState* BattleCardUI::firstTouch(std::span<const engine::PointerState> pointers) {
    const auto touch = std::ranges::find_if(
        pointers, [](const engine::PointerState& pointer) { return pointer.id != engine::Input::kMousePointer; });
    return touch != pointers.end() ? &*touch : nullptr;
}

// Needs `playerLocal`, which `OnFrame` has tested before calling.
const engine::PointerState* BattleCardUI::mouse(std::span<const engine::PointerState> pointers) const {
    if (!playerLocal->PlaceZoneVisible()) {
        return nullptr;
    }
    const auto found = std::ranges::find(pointers, engine::Input::kMousePointer, &engine::PointerState::id);
    return found != pointers.end() ? &*found : nullptr;
}

// Has to name the same kinds as the switch in `onPointer`; a kind added to one needs adding to the
// other.
bool BattleCardUI::handles(engine::PointerEventKind kind) const {
    using Kind = engine::PointerEventKind;
    return kind == Kind::Click || kind == Kind::DragBegin || kind == Kind::Drag || kind == Kind::DragEnd;
}

void BattleCardUI::onPointer(engine::PointerEventKind kind, const engine::PointerData& data) {
    const PointerEventData event{.pointerId = data.pointer, .position = data.position};
    switch (kind) {
    case engine::PointerEventKind::Click:
        return OnPointerClick(event);
    case engine::PointerEventKind::DragBegin:
        return OnBeginDrag(event);
    case engine::PointerEventKind::Drag:
        return OnDrag(event);
    case engine::PointerEventKind::DragEnd:
        return OnEndDrag(event);
    default:
        return;
    }
}

bool BattleCardUI::IsPointerOverCardList(glm::vec2 position) const {
    return screen().isOverCardList(position);
}

glm::vec3 BattleCardUI::groundPoint(glm::vec2 position) {
    if (const auto ray = screen().screenRay(position)) {
        clickRay = *ray;
        if (const auto hit = engine::physics().raycast(*ray, engine::Physics::kUnlimited, mask)) {
            // Stored just on a hit, so a pointer that leaves the ground keeps the last point.
            // Before any hit this is the default `RayHit`.
            posPoint = *hit;
        }
    }
    return posPoint.point;
}

void BattleCardUI::PlaceCard(glm::vec2 position, bool cancel) {
    if (!m_bCanDrag) {
        return;
    }
    // From here to the placing test the slot's indicators are cleared whatever the outcome, so a
    // cancelled, refused or played card leaves the same idle slot.
    setSelected(false);
    if (playerLocal != nullptr) {
        playerLocal->SetSelectedCard(nullptr);
    }
    if (m_goAttackDistance) {
        m_goAttackDistance->destroy();
        m_goAttackDistance = nullptr;
    }
    if (playerLocal != nullptr) {
        playerLocal->HidePlaceZone();
    }
    // Face-to-face maps place without a hero; on others a player whose hero is not alive places
    // nothing, and no error sound plays.
    if (!cancel && m_cardData != nullptr && m_player != nullptr &&
        (isFaceToFace() || m_player->liveHero() != nullptr)) {
        const glm::vec3 ground = groundPoint(position);
        const Fix64 x(ground.x);
        const Fix64 z(ground.z);
        // The map is asked just for spots that pass the range test. A refusal by either plays the
        // error sound and leaves the card in the hand.
        if (!CheckPositionInRange(x, z) || !GameData::map().OnPlayerPlaceCard(*m_player, *m_cardData, x, z)) {
            screen().playSound("music/effects/battle_card_push_error.wav");
        } else if (m_player->PlaceCardCommand(m_cardData, x, z)) {
            SetCardVisible(false);
            if (m_cardData->m_cardBase->m_cardType != CardType::Magic) {
                screen().playSound("music/effects/battle_card_push.wav");
            }
        }
    }
    isray = true;
    clearRangeMarks();
}

bool BattleCardUI::CheckPositionInRange(Fix64 x, Fix64 z) const {
    if (m_player == nullptr || m_cardData == nullptr) {
        return false;
    }
    if (isFaceToFace()) {
        return isInFaceToFaceFront(x, z);
    }
    if (m_player->m_hero == nullptr) {
        return false;
    }
    const FixVector3& hero = m_player->m_hero->m_fixv3LogicPosition;
    const Fix64 reach = m_cardData->m_cardBase->m_cardType == CardType::Magic ? GameData::g_fixPlaceCardSizeMagic
                                                                              : GameData::g_fixPlaceCardSizeUnit;
    // Measured on the ground plane, without height, and the edge counts as inside. With a reach of
    // 5 and the hero at (10, 10), the point (13, 14) is exactly 5 away and is accepted.
    return FixVector2::Distance({hero.x, hero.z}, {x, z}) <= reach;
}

bool BattleCardUI::isInFaceToFaceFront(Fix64 x, Fix64 z) const {
    // `front` becomes the lowest x that any unit of the side sees and `back` the highest. With one
    // unit at x = -20 and a vision of 8 they are -28 and -12.
    Fix64 front = kNoFrontMin;
    Fix64 back = kNoFrontMax;
    const Troop& troop = m_player->troop();
    for (const Player* friendPlayer : GameData::g_troopManager.getFriendPlayer(troop)) {
        for (const BattleUnitObject* unit : friendPlayer->m_listUnits) {
            const Fix64 vision = unit->m_unitBase->m_unitVisionDistance;
            front = std::min(front, unit->m_fixv3LogicPosition.x - vision);
            back = std::max(back, unit->m_fixv3LogicPosition.x + vision);
        }
    }
    // Troop 1 may place up to `back`, any other troop from `front` on. In the example above, troop
    // 1 is refused at x = -10, while x = -15 goes on to the node test. Without units the seeds
    // leave troop 1 x <= -100 and the others x >= 100.
    if (troop.m_troopId == 1 ? x > back : x < front) {
        return false;
    }
    const Node* const node = PathRequestManager::NodeFromWorldPoint({x, Fix64::Zero, z});
    // A point without a node is refused, as is ground that is walkable but not buildable.
    return node != nullptr && node->walkable && node->buildable;
}

// The marks live on the units and no list of marked ones is kept, so the units of every troop are
// visited, on each drag move too.
void BattleCardUI::clearRangeMarks() {
    for (const Troop* troop : GameData::g_troopManager.m_listTroops) {
        for (const Player* player : troop->m_listPlayer) {
            for (BattleUnitObject* unit : player->m_listUnits) {
                unit->m_bIsInPlaceRange = false;
            }
        }
    }
}

} // namespace kelvarra
