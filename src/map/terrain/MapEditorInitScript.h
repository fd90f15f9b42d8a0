#pragma once

#include "engine/render/Color.h"
#include "engine/world/Component.h"
#include "engine/world/Routine.h"

#include <string>

namespace kelvarra {

/// Starts the map editor's scene: builds the grid of the object named `gridObject` and gives it the path service.
class MapEditorInitScript : public engine::Component {
public:
    std::string gridObject = "AStarMap7";
    /// Set once the grid and its path service are ready.
    bool ready = false;

    void OnStart() override;

private:
    static engine::Routine prepare(engine::Handle<MapEditorInitScript> self);
};

/// Draws in the x-z plane of a transform.
struct GizmosUtils {
    /// A circle of `radius` around the transform, as segments every `theta` radians.
    static void DrawCircle(const engine::Transform& transform, float radius, float theta, engine::Color colour);
    /// From the centre to the arc, along the arc of `angle` degrees in steps of `theta` radians, and back.
    static void DrawArc(const engine::Transform& transform, float radius, float angle, float theta,
                        engine::Color colour);
};

/// Lets templates name the map editor's components.
void declareEditorTypes();

} // namespace kelvarra
