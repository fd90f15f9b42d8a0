#pragma once

#include "engine/physics/Physics.h"
#include "engine/world/Component.h"

#include <glm/vec3.hpp>

namespace kelvarra {

namespace engine {
class Camera;
}
class MiniMapCenter;
class Player;

/// Moves the battle's main camera after each frame: to a forced target, by a drag, after the followed hero or to a
/// chosen point, and always within the map. Floats throughout; nothing here is read by the simulation.
class CameraFollow : public engine::Component {
public:
    /// Where the camera stands and how much it sees: half the height of the view, in world units.
    struct Pose {
        glm::vec3 position{0};
        float orthographicSize = 0;
    };

    static constexpr float kInitialSize = 4;
    static constexpr float kForcedSize = 2.5F;

    /// Whose hero is followed; null for nobody.
    Player* m_player = nullptr;
    /// The camera's position less the ground point that it looks at.
    glm::vec3 offset{0};
    float speed = 0;
    engine::LayerMask mask = 0;
    bool m_bFollow = false;
    /// The first live frame with a hero has put the camera on it.
    bool m_bInited = false;
    /// Told the ground point under the centre of the screen after each frame; may be null.
    MiniMapCenter* m_miniMap = nullptr;

    /// The follower on the main camera; null when there is none.
    static CameraFollow* OnMainCamera();
    /// Lets the main camera follow `player`'s hero, or nobody for null, if the camera has a follower.
    static void FollowOnMainCamera(Player* player);

    /// Sets the speed, the offset and the ground mask, and zooms the camera out to its starting size.
    void Init();
    void setPlayer(Player* player) { m_player = player; }

    /// One frame of the camera's rules, `wheel` being the mouse wheel's movement in it. Consumes the drag request.
    Pose nextPose(Pose pose, float deltaTime, float wheel);
    /// Keeps the point that the camera looks at inside the map, less a margin.
    glm::vec3 clampToMap(glm::vec3 position) const;

    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    /// Whether the camera follows the hero this frame. May put it on the hero at once.
    void decideToFollow(glm::vec3& position);
    void zoomByWheel(float wheel);
    /// Tells the minimap the ground point under the centre of the screen, or the origin.
    void publishCenter(const engine::Camera& camera) const;
};

} // namespace kelvarra
