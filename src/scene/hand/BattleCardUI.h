#pragma once

#include "engine/core/Handle.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Pointer.h"
#include "engine/world/Component.h"
#include "math/Fix64.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <limits>
#include <span>

namespace kelvarra {

namespace engine {
class Object;
struct PointerState;
} // namespace engine
class CardData;
class Player;
class PlayerLocal;

/// A pointer's part in a click or a drag. Positions are screen pixels from the bottom left.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{};
};

/// One slot of a hand, on a "Prefabs/card" instance. The local player's slots play their card by a drag onto the
/// battlefield or by a click and a tap on the ground; a replay's slots only show a recorded hand.
///
/// A slot is empty, idle, selected (raised by 10, the placement circle shown) or dragged (a pointer tracked, the
/// range projector and the cancel zone shown, the preview unit placed). Placing returns it to idle. The preview
/// unit belongs to no list and never runs; what a drag marks is only the units' highlight.
class BattleCardUI : public engine::Component, public engine::PointerHandler, public engine::UiRaycastFilter {
public:
    static constexpr int kNoPointer = std::numeric_limits<int>::max();
    static constexpr engine::LayerMask kGroundMask = 1U << 9;
    static constexpr int kCardListLayer = 13;

    /// The slot number of a replay's slot, from 1.
    int Index = 0;
    bool canDrag = true;
    Player* m_player = nullptr;
    CardData* m_cardData = nullptr;
    engine::Handle<engine::Object> m_transCardRoot;
    engine::Handle<engine::Object> m_textName;
    engine::Handle<engine::Object> m_image;
    engine::Handle<engine::Object> m_energyImage;
    engine::Handle<engine::Object> m_levelImage;
    engine::Handle<engine::Object> m_bgImage;
    engine::Handle<engine::Object> m_nameBgImage;
    engine::Handle<engine::Object> m_cardBack;
    engine::Handle<engine::Object> m_cardFrame;
    glm::vec3 beginposition{};
    engine::Handle<engine::Object> parents;
    /// False while dragged, so that the slot does not take the drop.
    bool isray = true;
    engine::LayerMask mask = (1U << 9) | (1U << 10);
    engine::Handle<engine::Object> m_goAttackDistance;
    float m_fInitY = 0;
    /// Null on a replay's panels.
    PlayerLocal* playerLocal = nullptr;
    int m_nPointerId = kNoPointer;
    /// The card is affordable.
    bool m_bCanDrag = false;
    bool m_bSelected = false;
    engine::Ray clickRay;
    engine::RayHit posPoint;

    void OnStart() override;
    /// Tap to place.
    void OnFrame() override;

    /// Binds a card, or empties the slot for null.
    void SetCardData(Player* player, CardData* cardData);
    bool CanDrag() const { return m_bCanDrag; }
    void setCanDrag(bool value);
    bool Selected() const { return m_bSelected; }
    void setSelected(bool value);
    CardData* cardData() const { return m_cardData; }
    void SetCardVisible(bool visible);
    void ClearGray() { setGray(false); }
    void SetGray() { setGray(true); }

    /// Plays the card at the ground under `position`, unless cancelled; returns the slot to idle either way.
    /// Nothing at all while the card is unaffordable.
    void PlaceCard(glm::vec2 position, bool cancel);
    void CancelPlace() { PlaceCard({0, 0}, true); }
    /// Whether the owner may place the card at the ground point (x, z).
    bool CheckPositionInRange(Fix64 x, Fix64 z) const;
    bool IsPointerOverCardList(glm::vec2 position) const;

    void OnPointerClick(const PointerEventData& event);
    void OnBeginDrag(const PointerEventData& event);
    void OnDrag(const PointerEventData& event);
    void OnEndDrag(const PointerEventData& event);
    /// The slot's answer to the interface's ray cast.
    bool IsRaycastLocationValid() const { return isray; }

    bool handles(engine::PointerEventKind kind) const override;
    void onPointer(engine::PointerEventKind kind, const engine::PointerData& data) override;
    bool acceptsHit(glm::vec2 /*screenPosition*/) const override { return IsRaycastLocationValid(); }

private:
    bool started() const { return static_cast<bool>(m_transCardRoot); }
    void setGray(bool gray) const;
    void loadFace(const CardData& card) const;
    /// The ground under the screen point, or the last hit when the ray misses.
    glm::vec3 groundPoint(glm::vec2 position);
    void movePreview(const glm::vec3& ground);
    bool isInFaceToFaceFront(Fix64 x, Fix64 z) const;
    static void clearRangeMarks();
    /// The bound card goes: a drag of it ends with nothing placed and every indicator hidden, a selection of it
    /// ends, and the slot takes the next press.
    void dropCardInHand();
    void endDrag();
    void deselect();
    /// The pointer whose release places a selected card, or null: the first finger down on a touch device, and
    /// where no finger is down the mouse while the placement circle shows.
    static const engine::PointerState* firstTouch(std::span<const engine::PointerState> pointers);
    const engine::PointerState* mouse(std::span<const engine::PointerState> pointers) const;
};

} // namespace kelvarra
