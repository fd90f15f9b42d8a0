#pragma once

#include "engine/core/Handle.h"
#include "math/FixVector3.h"

#include <optional>
#include <string>

namespace kelvarra {

namespace engine {
class Object;
}

constexpr FixVector3 onGround(const FixVector3& point) {
    return {point.x, 0, point.z};
}

/// The position of a simulated object, and its link to the engine object that shows it. Whatever is asked of a view
/// object that does not exist is skipped.
class SceneObject {
public:
    SceneObject() = default;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    virtual ~SceneObject() = default;

    /// Move a unit only through `SetLogicPosition`.
    FixVector3 m_fixv3LogicPosition;
    /// Never cleared.
    bool m_bKilled = false;
    bool m_movable = true;
    /// The logic position at the start of this logic frame.
    FixVector3 m_fixv3LastPosition;
    engine::Handle<engine::Object> m_viewObject;
    std::string m_scBundle;
    std::string m_scAsset;

    FixVector3 directionTo(const FixVector3& point) const { return (point - m_fixv3LogicPosition).GetNormalized(); }

    /// Draws the object on the ground, `interpolation` of the way from its last logic position to its present one.
    virtual void updateRenderPosition(float interpolation);
    virtual void SetLogicPosition(const FixVector3& pos, bool stop);
    /// Destroys the view object once it has had the time to show the death.
    void destroyViewObject();

    void setScale(const FixVector3& value);
    const FixVector3& getScale() const { return m_fixv3LogicScale; }
    /// In Euler degrees. Also shows the object.
    void setRotation(const FixVector3& value);
    const FixVector3& getRotation() const { return m_fixv3LogicRotation; }
    void setVisible(bool value);
    void setViewObjectName(const std::string& name);
    std::string getViewObjectName() const;
    /// Moves only the view.
    void setViewObjectPosition(const FixVector3& position);
    void setColor(float r, float g, float b);
    /// Where the object was last drawn; its logic position when it has no view object.
    glm::vec3 viewPosition() const;

protected:
    /// Seconds for which the view object outlasts the death.
    virtual float viewRemovalDelay() const { return 0; }
    /// The point `fraction`, limited to 0..1, of the way from `from` to `to`.
    static glm::vec3 between(const FixVector3& from, const FixVector3& to, float fraction);
    /// Moves the view object to `point`, at `height` if there is one.
    void drawAt(glm::vec3 point, std::optional<float> height);

private:
    FixVector3 m_fixv3LogicRotation;
    FixVector3 m_fixv3LogicScale;
};

} // namespace kelvarra
