/*
 * Wraps the engine's sprites, bars, labels, particles and fog so that callers can work with plain
 * object and component pointers. A component made or looked up here goes back as an
 * `engine::Component*`, and a later call recovers its real type with `dynamic_cast`, which gives
 * null for a null pointer or another type. Such a miss ends the call quietly, or yields 0 where a
 * number is asked for. Pictures and materials are loaded by name through `SimpleLoader`, and no
 * state is kept between calls.
 */
#include "view/Looks.h"

#include "app/services/SimpleLoader.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/fog/Fog.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/PictureAsset.h"
#include "engine/render/SpriteVisual.h"
#include "engine/render/Visual.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldText.h"
#include "engine/world/Object.h"

namespace kelvarra::looks {
namespace {

// Null when `root` is null, when nothing lies at `path`, or when the object there has no `T`, so
// callers need only one test.
template <class T>
T* at(engine::Object* root, std::string_view path) {
    engine::Object* const found = root != nullptr ? root->find(path) : nullptr;
    return found != nullptr ? found->getComponent<T>() : nullptr;
}

/// The path of the picture, whose package is then open for drawing; empty when it is missing.
std::string pictureOf(const std::string& sprite) {
    // The load comes first because the path alone would not open the package that holds the
    // picture.
    const auto picture = SimpleLoader::Load<engine::PictureAsset>(sprite + ".png");
    return picture ? picture->path() : std::string();
}

} // namespace

engine::Object* findNamed(engine::Object* root, const std::string& name) {
    engine::Object* found = nullptr;
    if (root != nullptr) {
        root->visit([&](engine::Object& object) {
            // The visitor cannot stop the walk, so the null test keeps the first match when
            // several objects share the name.
            if (found == nullptr && object.name() == name) {
                found = &object;
            }
        });
    }
    return found;
}

void placeBar(engine::Object* bar, float y) {
    if (bar == nullptr) {
        return;
    }
    // Sets all three coordinates, so an earlier sideways or depth offset of the bar is lost.
    bar->transform().setLocalPosition({0, y, 0});
}

void setBarValue(engine::Object* slider, float value) {
    if (auto* const bar = slider != nullptr ? slider->getComponent<engine::UiSlider>() : nullptr) {
        // The value is passed on as it is; keeping it within 0 to 1 is up to the caller.
        bar->setValue(value);
    }
}

void setBarFill(engine::Object* slider, const std::string& sprite) {
    auto* const fill = at<engine::UiImage>(slider, "Fill Area/Fill");
    if (fill != nullptr) {
        // A missing picture leaves an empty path here; the old fill is not kept.
        fill->picture = pictureOf(sprite);
        // White leaves the picture's own colours unchanged, where an earlier tint would still
        // colour the new fill.
        fill->color = engine::Color::white();
    }
}

void setMaterial(engine::Object* mark, const std::string& material) {
    auto* const visual = mark != nullptr ? mark->getComponent<engine::Visual>() : nullptr;
    if (visual != nullptr) {
        // The material is replaced only after a successful load, so a missing one leaves the mark
        // as it was.
        if (auto loaded = SimpleLoader::Load<engine::Material>(material + std::string(engine::Material::kSuffix))) {
            visual->material = std::move(loaded);
        }
    }
}

void setMarkScale(engine::Object* mark, float scale) {
    if (mark != nullptr) {
        mark->transform().setLocalScale(glm::vec3(scale));
    }
}

// Adds a new sprite at each call, even if the object already has one. A sprite on the ground is
// ordered by its sorting layer, any other by its depth. The returned pointer suits `flipSprite`
// and `setSortingOrder`.
engine::Component* addSprite(engine::Object& object, const std::string& sprite, bool onGround) {
    auto& visual = object.addComponent<engine::SpriteVisual>();
    visual.picture = SimpleLoader::Load<engine::PictureAsset>(sprite + ".png");
    if (onGround) {
        visual.sortingLayer = engine::SortingLayer::GroundLayer;
    } else {
        visual.depthSorted = true;
    }
    return &visual;
}

engine::Component* spriteOn(engine::Object& object) {
    return object.getComponent<engine::SpriteVisual>();
}

void flipSprite(engine::Component* sprite, bool flipped) {
    if (auto* const visual = dynamic_cast<engine::SpriteVisual*>(sprite)) {
        visual->flipX = flipped;
    }
}

void setSortingOrder(engine::Component* visual, int order) {
    // Casts to the base `Visual`, so this works for sprites and for other visuals alike, such as a
    // skeleton's.
    if (auto* const drawn = dynamic_cast<engine::Visual*>(visual)) {
        drawn->sortingOrder = order;
    }
}

int sortingOrderOf(const engine::Component* visual) {
    const auto* const drawn = dynamic_cast<const engine::Visual*>(visual);
    // 0 can also be a real order, so the result does not tell whether there was a visual.
    return drawn != nullptr ? drawn->sortingOrder : 0;
}

engine::Component* canvasOf(engine::Object* object) {
    return object != nullptr ? object->getComponent<engine::UiCanvas>() : nullptr;
}

void setLabel(engine::Object& root, const std::string& path, const std::string& text) {
    // An interface text is tried first, and a text in the world only when `path` has none. With
    // neither, nothing changes.
    if (auto* const label = at<engine::UiText>(&root, path)) {
        label->text = text;
    } else if (auto* const inWorld = at<engine::WorldText>(&root, path)) {
        inWorld->text = text;
    }
}

void setImage(engine::Object& root, const std::string& path, const std::string& sprite) {
    if (auto* const image = at<engine::UiImage>(&root, path)) {
        // An interface image keeps the picture's path while a sprite keeps the loaded asset, which
        // is why the two branches load differently.
        image->picture = pictureOf(sprite);
    } else if (auto* const visual = at<engine::SpriteVisual>(&root, path)) {
        visual->picture = SimpleLoader::Load<engine::PictureAsset>(sprite + ".png");
    }
}

void tweenScale(engine::Object& object, float to, float seconds) {
    // Returns at once; the tween service changes the scale over the following frames.
    engine::service<engine::Tweens>().scale(object.transform(), glm::vec3(to), seconds)->setEase(engine::Ease::OutQuad);
}

void push(engine::Object& object, const glm::vec3& force) {
    if (auto* const body = object.getComponent<engine::RigidBody>()) {
        body->push(force);
    }
}

engine::Component* particlesOf(engine::Object& object) {
    return object.getComponent<engine::ParticleEmitter>();
}

void playParticles(engine::Component* emitter) {
    if (auto* const particles = dynamic_cast<engine::ParticleEmitter*>(emitter)) {
        particles->play();
    }
}

void stopParticles(engine::Component* emitter) {
    if (auto* const particles = dynamic_cast<engine::ParticleEmitter*>(emitter)) {
        particles->stop();
    }
}

void unmuteSounds(engine::Object& root) {
    // Inactive objects are searched too, so a part that is switched on later is already audible.
    for (engine::SoundSource* sound : root.getComponentsInChildren<engine::SoundSource>(engine::Search::InactiveToo)) {
        sound->mute = false;
    }
}

engine::Component* addFogRevealer(engine::Object& object, float radius, float innerRadius, int team) {
    // The revealer is returned untyped; keep it to change its team later through `setFogTeams`.
    auto& revealer = object.addComponent<engine::FogRevealer>();
    revealer.radius = radius;
    revealer.innerRadius = innerRadius;
    revealer.team = team;
    return &revealer;
}

engine::Component* fogHiderOf(engine::Object& object) {
    return object.getComponent<engine::FogHider>();
}

int revealerTeam(const engine::Component* revealer) {
    const auto* const fog = dynamic_cast<const engine::FogRevealer*>(revealer);
    // 0 stands for a missing revealer as well as for team 0.
    return fog != nullptr ? fog->team : 0;
}

void setFogTeams(engine::Component* revealer, engine::Component* hider, int revealerTeam, int hideTeam) {
    // The two casts are independent, so either component may be null and the other still gets its
    // team.
    if (auto* const fog = dynamic_cast<engine::FogRevealer*>(revealer)) {
        fog->team = revealerTeam;
    }
    if (auto* const hiding = dynamic_cast<engine::FogHider*>(hider)) {
        hiding->team = hideTeam;
    }
}

void setForceHide(engine::Component* hider, bool hidden) {
    if (auto* const hiding = dynamic_cast<engine::FogHider*>(hider)) {
        hiding->forceHide = hidden;
    }
}

} // namespace kelvarra::looks
