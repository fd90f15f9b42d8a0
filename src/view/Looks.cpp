#include "view/Looks.h"

#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Object.h"

namespace kelvarra::looks {

engine::Object* findNamed(engine::Object* root, const std::string& name) {
    engine::Object* found = nullptr;
    if (root != nullptr) {
        root->visit([&](engine::Object& object) {
            if (found == nullptr && object.name() == name) {
                found = &object;
            }
        });
    }
    return found;
}

void setBarValue(engine::Object* /*slider*/, float /*value*/) {}
void setBarFill(engine::Object* /*slider*/, const std::string& /*sprite*/) {}
void setMaterial(engine::Object* /*mark*/, const std::string& /*material*/) {}

void setMarkScale(engine::Object* mark, float scale) {
    if (mark != nullptr) {
        mark->transform().setLocalScale(glm::vec3(scale));
    }
}

engine::Component* addSprite(engine::Object& /*object*/, const std::string& /*sprite*/, bool /*onGround*/) {
    return nullptr;
}
engine::Component* spriteOn(engine::Object& /*object*/) {
    return nullptr;
}
void flipSprite(engine::Component* /*sprite*/, bool /*flipped*/) {}
void setSortingOrder(engine::Component* /*visual*/, int /*order*/) {}
int sortingOrderOf(const engine::Component* /*visual*/) {
    return 0;
}
engine::Component* canvasOf(engine::Object* /*object*/) {
    return nullptr;
}

void setImage(engine::Object& /*root*/, const std::string& /*path*/, const std::string& /*sprite*/) {}

void tweenScale(engine::Object& object, float to, float seconds) {
    engine::service<engine::Tweens>().scale(object.transform(), glm::vec3(to), seconds)->setEase(engine::Ease::OutQuad);
}

void push(engine::Object& object, const glm::vec3& force) {
    if (auto* const body = object.getComponent<engine::RigidBody>()) {
        body->push(force);
    }
}

engine::Component* particlesOf(engine::Object& /*object*/) {
    return nullptr;
}
void playParticles(engine::Component* /*emitter*/) {}
void stopParticles(engine::Component* /*emitter*/) {}
void unmuteSounds(engine::Object& /*root*/) {}

engine::Component* addFogRevealer(engine::Object& /*object*/, float /*radius*/, float /*innerRadius*/, int /*team*/) {
    return nullptr;
}
engine::Component* fogHiderOf(engine::Object& /*object*/) {
    return nullptr;
}
int revealerTeam(const engine::Component* /*revealer*/) {
    return 0;
}
void setFogTeams(engine::Component* /*revealer*/, engine::Component* /*hider*/, int /*revealerTeam*/,
                 int /*hideTeam*/) {}
void setForceHide(engine::Component* /*hider*/, bool /*hidden*/) {}

} // namespace kelvarra::looks
