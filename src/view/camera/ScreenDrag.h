#pragma once

#include "engine/physics/Physics.h"
#include "engine/ui/Pointer.h"
#include "engine/world/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace kelvarra {

class HandDrag;

/// The drags on the battlefield, where no interface element is hit, and on the battle panel: they go to the selected
/// card while its placement circle shows, and otherwise drag the camera so that the ground point under the finger at
/// the start stays under it.
class ScreenDrag : public engine::Component, public engine::WorldPointerHandler {
public:
    /// Ground point where the current drag started, at height 0.
    glm::vec3 m_v3BeginPosition{0};
    bool m_bDraging = false;
    engine::Ray clickRay;
    engine::LayerMask mask = 0;
    /// An interface rectangle in which no camera drag may start; may be absent.
    engine::Handle<engine::Object> forbidInDrag;
    /// The local player's hand; may be null.
    HandDrag* m_hand = nullptr;

    void OnCreate() override;
    bool handles(engine::PointerEventKind kind) const override;
    void onPointer(engine::PointerEventKind kind, const engine::PointerData& data) override;

    /// Pointer positions in screen pixels from the bottom left.
    void OnBeginDrag(const glm::vec2& pointer);
    void OnDrag(const glm::vec2& pointer);
    void OnEndDrag(const glm::vec2& pointer);

private:
    bool cardTakesDrag() const;
    bool isForbidden(const glm::vec2& pointer) const;
    /// The ground point under the pointer, at height 0; the origin when the ray meets no ground.
    glm::vec3 groundUnder(const glm::vec2& pointer);
};

} // namespace kelvarra
