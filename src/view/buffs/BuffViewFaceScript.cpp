#include "view/buffs/BuffViewFaceScript.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "view/skeleton/SkeletonAnimation.h"
#include "view/units/UnitController.h"

#include <cmath>

namespace kelvarra {

void BuffViewFaceScript::OnFrame() {
    if (!controller || controller->skeleton() == nullptr) {
        return;
    }
    glm::vec3 scale = transform().localScale();
    scale.x = controller->skeleton()->scaleX() * std::abs(scale.x);
    transform().setLocalScale(scale);
}

void BuffBindMainAnimation::OnStart() {
    // The unit's figure lies under its sibling holder, which keeps the default name of new objects.
    if (engine::Object* const parent = object().parent()) {
        if (engine::Object* const holder = parent->find("Object")) {
            meshRenderer1 = holder->getComponentInChildren<SkeletonAnimation>(engine::Search::InactiveToo);
        }
    }
    if (engine::Object* const own = object().find("Animation")) {
        meshRenderer2 = own->getComponent<SkeletonAnimation>();
    }
}

void BuffBindMainAnimation::OnFrame() {
    auto* const from = dynamic_cast<SkeletonAnimation*>(meshRenderer1.get());
    auto* const to = dynamic_cast<SkeletonAnimation*>(meshRenderer2.get());
    if (from != nullptr && to != nullptr) {
        to->setAlpha(from->alpha());
    }
}

void LookAtCamera::OnFrame() {
    // The cameras' own list, not a walk of the whole world: there is one of these over each unit with a buff.
    const engine::Camera* const camera = engine::Camera::main();
    if (camera != nullptr && camera->object().tag() == "MainCamera") {
        transform().lookAt(camera->transform().position());
    }
}

} // namespace kelvarra
