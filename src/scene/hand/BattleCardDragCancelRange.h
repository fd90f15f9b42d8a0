#pragma once

#include "engine/core/Handle.h"
#include "engine/world/Component.h"

#include <glm/vec2.hpp>

namespace kelvarra {

namespace engine {
class Object;
class UiRect;
} // namespace engine

/// The zone on which a dragged card is dropped to play nothing. Its state is static, so that any slot can reach the
/// one zone of the battle scene.
class BattleCardDragCancelRange : public engine::Component {
public:
    /// Set in the scene. A drop on the first cancels.
    engine::Handle<engine::UiRect> range1;
    engine::Handle<engine::UiRect> range2;

    static inline engine::Handle<engine::UiRect> rt1;
    static inline engine::Handle<engine::UiRect> rt2;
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
