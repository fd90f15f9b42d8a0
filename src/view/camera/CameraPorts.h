#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace kelvarra {

/// Where the camera tells the minimap which ground point lies under the centre of the screen.
class MiniMapCenter {
public:
    virtual ~MiniMapCenter() = default;
    virtual void SetCenter(const glm::vec3& groundPoint) = 0;
};

/// The card hand's share of drags on the battlefield. The local player answers it.
class HandDrag {
public:
    virtual ~HandDrag() = default;
    /// True while a card is selected and its placement circle shows: then the card takes the drag.
    virtual bool takesDrag() const = 0;
    /// Positions in screen pixels from the bottom left.
    virtual void OnBeginDrag(const glm::vec2& pointer) = 0;
    virtual void OnDrag(const glm::vec2& pointer) = 0;
    virtual void OnEndDrag(const glm::vec2& pointer) = 0;
};

} // namespace kelvarra
