#pragma once

#include "engine/render/Color.h"

#include <glm/vec3.hpp>

#include <string>

namespace kelvarra {

namespace engine {
class Component;
class Object;
} // namespace engine

/// The few things the views ask of the engine's drawing, interface and effects, each in the views' own terms. Every
/// call accepts a null object and then does nothing, since a view's objects may be gone or never have arrived.
namespace looks {

/// The first descendant of that name, `root` included, active or not; null when there is none.
engine::Object* findNamed(engine::Object* root, const std::string& name);

/// Puts a bar `y` above its canvas's origin.
void placeBar(engine::Object* bar, float y);
/// A slider's value, 0 to 1.
void setBarValue(engine::Object* slider, float value);
/// The picture of the fill of a slider, `sprite` below "Res/" without ".png".
void setBarFill(engine::Object* slider, const std::string& sprite);
/// The material of a flat mark, `material` below "Res/" without its suffix.
void setMaterial(engine::Object* mark, const std::string& material);
void setMarkScale(engine::Object* mark, float scale);

/// A picture that lies in its object's plane, `sprite` below "Res/" without ".png".
engine::Component* addSprite(engine::Object& object, const std::string& sprite, bool onGround);
/// The picture on the object itself, null without one.
engine::Component* spriteOn(engine::Object& object);
void flipSprite(engine::Component* sprite, bool flipped);
void setSortingOrder(engine::Component* visual, int order);
/// The interface canvas on the object, null without one.
engine::Component* canvasOf(engine::Object* object);
int sortingOrderOf(const engine::Component* visual);

/// The text of the label at `path` below `root`, a text in the world or in an interface.
void setLabel(engine::Object& root, const std::string& path, const std::string& text);
/// The picture of the interface image or the sprite at `path` below `root`, `sprite` below "Res/" without ".png".
void setImage(engine::Object& root, const std::string& path, const std::string& sprite);
/// Grows the object's scale to `to` over `seconds`, easing out.
void tweenScale(engine::Object& object, float to, float seconds);
/// Pushes the object's body once.
void push(engine::Object& object, const glm::vec3& force);

/// The particle emitter on the object itself, null without one.
engine::Component* particlesOf(engine::Object& object);
void playParticles(engine::Component* emitter);
void stopParticles(engine::Component* emitter);
/// Unmutes every sound source at or below `root`.
void unmuteSounds(engine::Object& root);

/// Adds a revealer that shows a circle around the object to `team`.
engine::Component* addFogRevealer(engine::Object& object, float radius, float innerRadius, int team);
/// The hider on the object itself, null without one.
engine::Component* fogHiderOf(engine::Object& object);
int revealerTeam(const engine::Component* revealer);
void setFogTeams(engine::Component* revealer, engine::Component* hider, int revealerTeam, int hideTeam);
void setForceHide(engine::Component* hider, bool hidden);

} // namespace looks
} // namespace kelvarra
