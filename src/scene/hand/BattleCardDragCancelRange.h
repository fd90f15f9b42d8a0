#pragma once

#include "engine/core/Handle.h"
#include "engine/world/Component.h"

#include <glm/vec2.hpp>

namespace kelvarra {

namespace engine {
class Object;
}

/// A rectangle of the screen, in pixels from the bottom left.
struct ScreenRect {
    glm::vec2 min{};
    glm::vec2 max{};

    bool contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

/// The zone on which a dragged card is dropped to play nothing. Its state is static, so that any slot can reach the
/// one zone of the battle scene.
class BattleCardDragCancelRange : public engine::Component {
public:
    /// Set in the scene.
    ScreenRect range1;
    ScreenRect range2;

    static inline ScreenRect rt1;
    static inline ScreenRect rt2;
    static inline engine::Handle<engine::Object> go;
    static inline engine::Handle<engine::Object> image;
    /// The look that the zone shows.
    static inline bool inRange = true;

    void OnStart() override;
    void OnDestroy() override;

    static void Show();
    static void Hide();
    /// Whether the point lies on the zone; the zone's look follows.
    static bool CheckPointInRange(glm::vec2 point);
    static void SetRange(bool value);
};

} // namespace kelvarra
