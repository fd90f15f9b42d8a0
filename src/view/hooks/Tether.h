#pragma once

#include <string_view>

namespace kelvarra {

namespace engine {
class Transform;
}

/// A line drawn between two moving transforms, refreshed at an interval. An attack controller adds the component that
/// plays this role by its declared type name, `kTetherType`, and reaches it through this interface.
class Tether {
public:
    static constexpr std::string_view kTetherType = "LineView";

    virtual ~Tether() = default;

    /// Seconds between two refreshes of the line's points.
    virtual void setRefreshInterval(float seconds) = 0;
    /// The line starts `yOffset` above `start`.
    virtual void setStart(engine::Transform& start, float yOffset) = 0;
    virtual void setEnd(engine::Transform& end) = 0;
    /// The width at the start and at the end, and the material path below "Res/".
    virtual void setLook(float startWidth, float endWidth, const char* materialPath) = 0;
    virtual void setShown(bool shown) = 0;
};

} // namespace kelvarra
