// The grid's editor mode and its debug drawing.

#include "app/services/ResourcePathManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Object.h"
#include "engine/world/Transform.h"
#include "map/terrain/PathRequestManager.h"
#include "map/terrain/Terrain.h"

#include <system_error>

namespace kelvarra {
namespace {

constexpr engine::Color kBuildable{0.1F, 0.8F, 0.2F, 0.8F};
constexpr engine::Color kWalkable{0.95F, 0.85F, 0.1F, 0.8F};
constexpr engine::Color kBlocked{0.9F, 0.15F, 0.1F, 0.8F};
constexpr engine::Color kGizmoBlocked{1, 0, 0, 1};
constexpr float kCameraSpeed = 4;
constexpr float kCubesSpeed = 2;
/// Cells no farther than this many radii from the origin are never tested when saving.
constexpr int kUntestedRadii = 2;
constexpr float kGizmoHeight = 5;
constexpr float kPathHeight = 1;
constexpr float kPathCube = 0.6F;

// `walkable` is tested first because `toggle` can leave `buildable` set on a blocked cell, which
// must still show as blocked.
engine::Color colourOf(const Node& node) {
    if (!node.walkable) {
        return kBlocked;
    }
    return node.buildable ? kBuildable : kWalkable;
}

/// Where the screen point meets the level ground, if the camera looks at it.
std::optional<glm::vec3> groundUnder(glm::vec2 screen) {
    const engine::Camera* const camera = engine::Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const engine::Ray ray = camera->screenRay(screen);
    // A ray almost level with the ground would divide by nearly zero below.
    if (std::abs(ray.direction.y) < 1e-5F) {
        return std::nullopt;
    }
    // The ground is the plane y = 0. From a height of 10 with a direction y of -0.5 the distance
    // is 20; with +0.5 it is -20, behind the camera, and there is no hit.
    const float distance = -ray.origin.y / ray.direction.y;
    if (distance < 0) {
        return std::nullopt;
    }
    return ray.at(distance);
}

} // namespace

void Terrain::ShowGrid() {
    if (!editable) {
        return;
    }
    // A rebuilt grid gets new squares: the old parent is destroyed and the old handles are
    // dropped, so that `m_cubes` starts again at cell 0.
    if (cubes) {
        cubes->destroy();
    }
    m_cubes.clear();
    engine::Object& parent = engine::Object::create("cubes");
    cubes = &parent;
    // A little less than a cell, so that neighbouring squares leave a gap: a diameter of 1 gives
    // about 0.9.
    const float side = (nodeDiameter - Fix64(0.1F)).toFloat();
    for (const Node& node : grid) {
        engine::Object& cube = engine::Object::create("cube", &parent);
        cube.transform().setPosition(node.worldPosition.ToVector3());
        auto& visual = cube.addComponent<engine::MeshVisual>();
        visual.shape = engine::MeshShape::Plane;
        visual.size = {side, side};
        // Must come before `recolour`, which finds the square through `m_cubes`. Since `grid` is
        // walked in order, a square has the same index as its cell.
        m_cubes.emplace_back(&visual);
        recolour(node);
    }
}

void Terrain::recolour(const Node& node) {
    const std::size_t index = indexOf(node.gridX, node.gridY);
    // Outside editor mode there are no squares, and a call changes nothing.
    if (index < m_cubes.size() && m_cubes[index]) {
        m_cubes[index]->color = colourOf(node);
    }
}

// The two flags flip independently. A buildable cell that is blocked keeps `buildable`, so a
// second flip of `walkable` brings it back as it was; in between, its colour and its saved byte
// are those of a blocked cell.
void Terrain::toggle(Node& node, bool buildable) {
    if (buildable) {
        node.buildable = !node.buildable;
    } else {
        node.walkable = !node.walkable;
    }
    node.movementPenalty = node.walkable ? 0 : kBlockedPenalty;
    recolour(node);
}

std::string Terrain::bytes() const {
    std::string bytes(grid.size(), '\0');
    for (const Node& node : grid) {
        const unsigned bits = node.walkable ? (node.buildable ? kWalkableBit | kBuildableBit : kWalkableBit) : 0;
        // The same index that `readColumn` reads, so saved bytes load back into the same cells.
        bytes[indexOf(node.gridX, node.gridY)] = static_cast<char>(bits);
    }
    return bytes;
}

// Runs one search for each tested cell. The path service must be ready on this terrain and the
// origin's cell walkable, since otherwise each request fails and all cells beyond the untested
// distance are blocked.
bool Terrain::save() {
    const Fix64 untested = Fix64(nodeRadius) * kUntestedRadii;
    for (int x = 0; x < gridSizeX; ++x) {
        for (int y = 0; y < gridSizeY; ++y) {
            Node& node = grid[indexOf(x, y)];
            // With a node radius of 0.5, cells whose centre lies within 1 of the origin are left
            // as they are.
            if (!node.walkable || FixVector3::Magnitude(node.worldPosition) <= untested) {
                continue;
            }
            if (!PathRequestManager::RequestPathSync({node.worldPosition, FixVector3::Zero}).success) {
                // Blocking at once does not change the answer for later cells: a cell that can
                // reach the origin has no cut-off cell on its way.
                node.walkable = false;
                node.buildable = false;
                node.movementPenalty = kBlockedPenalty;
                recolour(node);
            }
        }
    }
    const std::string folder =
        saveFolder.empty() ? ResourcePathManager::Instance().GetPersistentDataPath() : saveFolder + "/";
    return Createfile(folder, kSavedName, bytes());
}

bool Terrain::Createfile(const std::string& path, const std::string& name, const std::string& bytes) {
    // A folder with or without a final slash gives the same file: "maps" and "maps/" both lead to
    // "maps/level1.bytes".
    const std::string file = path.ends_with('/') ? path + name : path + "/" + name;
    // A failed write becomes a log entry and a false result, so that the exception does not run on
    // into the button's click handler.
    try {
        engine::files::write(file, bytes);
    } catch (const std::exception& failure) {
        engine::log::error("The grid could not be saved to " + file + ": " + failure.what());
        return false;
    }
    engine::log::info("The grid is saved to " + file);
    return true;
}

void Terrain::drawGizmos(engine::DebugDraw& draw) const {
    if (grid.empty()) {
        return;
    }
    const glm::vec3 centre = transform().position();
    draw.wireBox(centre, {gridWidth.toFloat(), 1, gridHeight.toFloat()});
    const float side = (nodeDiameter - Fix64(0.1F)).toFloat();
    for (const Node& node : grid) {
        const glm::vec3 at = node.worldPosition.ToVector3() + glm::vec3(0, kGizmoHeight, 0);
        draw.wireBox(at, glm::vec3(side), node.walkable ? engine::Color::white() : kGizmoBlocked);
    }
    // `m_path` changes only when a search succeeds, so after a failed one the earlier path is
    // still drawn.
    for (const Node* node : m_path) {
        draw.wireBox(node->worldPosition.ToVector3() + glm::vec3(0, kPathHeight, 0), glm::vec3(kPathCube),
                     engine::Color::black());
    }
}

void Terrain::OnStart() {
    if (saveButton) {
        // The handler holds a handle rather than `this`, because the button may outlast the
        // terrain.
        saveButton->clicked.add([handle = engine::Handle<Terrain>(this)] {
            if (handle) {
                handle->save();
            }
        });
    }
}

void Terrain::OnFrame() {
    engine::Engine& engine = engine::Engine::current();
    // The debug drawing does not depend on `editable`, so it comes before the test that ends the
    // frame for ordinary maps.
    if (displayGridGizmos && engine.findService<engine::Renderer>() != nullptr) {
        drawGizmos(engine.service<engine::DebugDraw>());
    }
    // An empty grid must stop here, because `NodeFromWorldPoint` throws on it.
    if (!editable || grid.empty()) {
        return;
    }
    const engine::Input& input = engine.service<engine::Input>();
    const engine::UiSystem* const ui = engine.findService<engine::UiSystem>();
    for (const engine::PointerState& pointer : input.pointers()) {
        // Acts when pointer 0 is released, and not over the interface, so that a click on the save
        // button does not also flip the cell behind it.
        if (!pointer.releasedThisFrame || pointer.id != 0 || (ui != nullptr && ui->overInterface(pointer.position))) {
            continue;
        }
        const std::optional<glm::vec3> ground = groundUnder(pointer.position);
        if (!ground) {
            continue;
        }
        // `NodeFromWorldPoint` moves outside points to the border. Without this test, a click at x
        // = 7 on a grid 10 wide would flip a cell of the last column.
        const bool inside =
            std::abs(ground->x) < gridWidth.toFloat() / 2 && std::abs(ground->z) < gridHeight.toFloat() / 2;
        if (inside) {
            // With Control held the click flips `buildable`, otherwise `walkable`.
            toggle(NodeFromWorldPoint(FixVector3(*ground)), input.held(engine::Key::Control));
        }
    }
    const float dt = engine.time().delta();
    if (engine::Camera* const camera = engine::Camera::main()) {
        engine::Transform& view = camera->transform();
        // The keys move the camera along the world's axes, whichever way it looks. Opposite keys
        // cancel out, and two keys at right angles add up to about 1.41 times the speed.
        glm::vec3 move{0};
        move.z += input.held(engine::Input::letter('w')) ? 1.0F : 0.0F;
        move.z -= input.held(engine::Input::letter('s')) ? 1.0F : 0.0F;
        move.x += input.held(engine::Input::letter('d')) ? 1.0F : 0.0F;
        move.x -= input.held(engine::Input::letter('a')) ? 1.0F : 0.0F;
        if (move != glm::vec3(0)) {
            view.setPosition(view.position() + move * kCameraSpeed * dt);
        }
    }
    if (cubes) {
        const float rise = (input.held(engine::Input::letter('q')) ? 1.0F : 0.0F) -
                           (input.held(engine::Input::letter('e')) ? 1.0F : 0.0F);
        if (rise != 0) {
            // This moves the parent of the squares and not the cells: their `worldPosition` stays,
            // and clicks are still matched against the ground at y = 0.
            cubes->transform().setPosition(cubes->transform().position() + glm::vec3(0, rise * kCubesSpeed * dt, 0));
        }
    }
}

} // namespace kelvarra
