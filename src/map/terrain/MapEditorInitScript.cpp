/*
 * Brings the editor scene's terrain up in one routine, and draws circles and arcs as debug lines.
 * `OnStart` starts the routine, which looks the grid's object up by name, calls `Init`, waits for
 * `CreateGrid` and then attaches the path service. That order matters: `Init` sets the cell counts
 * that `CreateGrid` reads, and the service's `Pathfinding` sizes its storage from the built grid.
 * The drawing functions do nothing without a renderer.
 */
#include "map/terrain/MapEditorInitScript.h"

#include "app/services/RoutineManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Renderer.h"
#include "engine/world/DeclareComponent.h"
#include "engine/world/Object.h"
#include "engine/world/Transform.h"
#include "engine/world/World.h"
#include "map/terrain/PathRequestManager.h"

#include <cmath>

namespace kelvarra {
namespace {

constexpr float kFullTurn = 6.2831855F;
constexpr float kDegree = 0.017453292F;
constexpr float kSettle = 0.2F;

/// The engine's debug lines, when it draws at all.
engine::DebugDraw* debugLines() {
    engine::Engine& engine = engine::Engine::current();
    return engine.findService<engine::Renderer>() != nullptr ? &engine.service<engine::DebugDraw>() : nullptr;
}

glm::vec3 onCircle(const engine::Transform& transform, float radius, float angle) {
    return transform.toWorld({radius * std::cos(angle), 0, radius * std::sin(angle)});
}

} // namespace

void MapEditorInitScript::OnStart() {
    RoutineManager::DoRoutine(prepare(this));
}

// The component may go away while the routine waits, so the routine holds a handle, copies the
// name before its first wait and tests the handle again before it sets `ready`.
engine::Routine MapEditorInitScript::prepare(engine::Handle<MapEditorInitScript> self) {
    const std::string name = self ? self->gridObject : std::string();
    engine::Object* const holder = engine::world().find(name);
    Terrain* const terrain = holder != nullptr ? holder->getComponent<Terrain>() : nullptr;
    if (terrain == nullptr) {
        engine::log::error("The map editor finds no grid on an object named " + name);
        co_return;
    }
    terrain->Init();
    engine::Routine build = terrain->CreateGrid();
    co_await std::move(build);
    PathRequestManager::attachTo(*terrain);
    co_await engine::seconds(kSettle);
    if (self) {
        self->ready = true;
    }
}

void GizmosUtils::DrawCircle(const engine::Transform& transform, float radius, float theta, engine::Color colour) {
    engine::DebugDraw* const draw = debugLines();
    // A step of zero or less would keep the loop below from reaching its end.
    if (draw == nullptr || theta <= 0) {
        return;
    }
    const glm::vec3 first = onCircle(transform, radius, 0);
    glm::vec3 last = first;
    // With a theta of 1 this draws six segments, ending at 1 to 6 radians, and the line after the
    // loop closes the last 0.28.
    for (float angle = theta; angle < kFullTurn; angle += theta) {
        const glm::vec3 next = onCircle(transform, radius, angle);
        draw->line(last, next, colour);
        last = next;
    }
    draw->line(last, first, colour);
}

void GizmosUtils::DrawArc(const engine::Transform& transform, float radius, float angle, float theta,
                          engine::Color colour) {
    engine::DebugDraw* const draw = debugLines();
    if (draw == nullptr || theta <= 0) {
        return;
    }
    const glm::vec3 centre = transform.toWorld({0, 0, 0});
    glm::vec3 last = centre;
    // The end comes in degrees, the step in radians: 90 degrees is about 1.57, so a theta of 0.5
    // gives points at 0, 0.5, 1 and 1.5.
    for (float at = 0; at < angle * kDegree; at += theta) {
        const glm::vec3 next = onCircle(transform, radius, at);
        draw->line(last, next, colour);
        last = next;
    }
    draw->line(last, centre, colour);
}

void declareEditorTypes() {
    engine::declareComponent<MapEditorInitScript>("MapEditorInitScript")
        .field("gridObject", &MapEditorInitScript::gridObject);
}

} // namespace kelvarra
