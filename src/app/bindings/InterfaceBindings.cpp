// What screens call of the scene tree, scenes, the screen, tweens and skeletons. The interface components' fields and
// listeners (a text's `text`, an image's `picture` and `fillAmount`, a button's `onClick`, a slider's `value`) are
// declared with the components.

#include "app/bindings/Bindings.h"
#include "app/services/SimpleLoader.h"
#include "engine/core/Engine.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/reflect/Declare.h"
#include "engine/skeleton/SkeletonVisual.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Object.h"
#include "engine/world/Transform.h"

namespace kelvarra {
namespace {

using engine::Object;
using engine::Transform;

// Empty tag type: it gives the script name "Screen" a C++ type to be declared under. The values
// come from static properties, so no object of it is needed.
struct ScreenSize {};
// Empty tag for the script name "Tweens"; the methods declared on it forward to the engine's
// Tweens service and use no state of their own.
struct TweenMaker {};

/// The drawable size; nothing without a device.
glm::ivec2 screenPixels() {
    // The device is looked up on each call rather than kept, so a read gives the size of the
    // moment. Without a device the value-initialised vector makes both width and height 0.
    const auto* const device = engine::Engine::current().findService<engine::GraphicsDevice>();
    return device != nullptr ? device->pixelSize() : glm::ivec2{};
}

// Declares the scene tree, component, transform, scene loading and screen members. Indices arrive
// from scripts as signed ints and are cast to std::size_t, so -1 would become a huge index;
// callers must pass 0 or more.
void declareTree() {
    engine::Members<Object>()
        .property("childCount", [](const Object& self) { return static_cast<int>(self.children().size()); })
        .method("GetChild", [](const Object& self, int index) { return &self.child(static_cast<std::size_t>(index)); })
        .method("Instantiate", [](const Object& self, Object* parent) { return &self.clone(parent); })
        .method("SetParent",
                [](Object& self, Object* parent, bool keepWorldPlace) {
                    // Scripts pass a plain bool for the engine's enum: true keeps the object where
                    // it stands in the world, false keeps its place relative to the parent.
                    self.setParent(parent, keepWorldPlace ? engine::Keep::WorldPlace : engine::Keep::LocalPlace);
                })
        .method("SetSiblingIndex",
                [](Object& self, int index) { self.setSiblingIndex(static_cast<std::size_t>(index)); })
        .method("DestroyChildren", [](Object& self) {
            // The loop walks a copy of the child list, so that it stays valid even if destroy()
            // takes the child out of the object's own list.
            for (Object* const child : std::vector<Object*>(self.children())) {
                child->destroy();
            }
        });
    engine::Members<engine::Component>().property("object", [](engine::Component& self) { return &self.object(); });
    engine::Members<Transform>()
        .property("localScale", &Transform::localScale, &Transform::setLocalScale)
        .property("localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles);
    // Declared with a getter alone, unlike the scale and angles above, which also have setters.
    engine::Members<engine::UiRect>().property("extent", &engine::UiRect::extent);
    // Here the script chooses the mode with a bool: true maps to Additive, false to Single.
    engine::Members<SimpleLoader>().method("LoadScene", [](const std::string& name, bool additive) {
        SimpleLoader::LoadScene(name, additive ? engine::SceneMode::Additive : engine::SceneMode::Single);
    });
    // Each read calls screenPixels() again and takes one axis, so a script that needs a matching
    // pair should read both in the same frame.
    engine::declare<ScreenSize>("Screen")
        .staticProperty("width", [] { return screenPixels().x; })
        .staticProperty("height", [] { return screenPixels().y; });
}

// Declares the tween object and the functions that start tweens. The setters hand back the same
// tween as a shared pointer, so scripts can chain calls such as SetEase, SetDelay and OnComplete.
void declareTweens() {
    using engine::Tween;
    using Self = std::shared_ptr<Tween>;
    // The setters below use shared_from_this(), which needs a tween that a std::shared_ptr already
    // owns; on any other it throws std::bad_weak_ptr.
    engine::declare<Tween>("Tween")
        .method("SetEase",
                [](Tween& self, const std::string& ease) -> Self {
                    // The name is resolved before the tween is touched, so an unknown ease throws
                    // and leaves the tween as it was.
                    const std::optional<engine::Ease> named = engine::easeNamed(ease);
                    if (!named) {
                        throw std::invalid_argument("there is no ease " + ease);
                    }
                    return self.setEase(*named).shared_from_this();
                })
        .method("SetDelay",
                [](Tween& self, float seconds) -> Self { return self.setDelay(seconds).shared_from_this(); })
        .method("SetLoops", [](Tween& self, int loops) -> Self { return self.setLoops(loops).shared_from_this(); })
        .method("SetYoyo",
                [](Tween& self, int loops) -> Self {
                    // Takes the same count as SetLoops and differs from it only in the loop kind
                    // passed along.
                    return self.setLoops(loops, engine::LoopKind::Yoyo).shared_from_this();
                })
        .method("OnComplete",
                [](Tween& self, std::function<void()> done) -> Self {
                    return self.setOnComplete(std::move(done)).shared_from_this();
                })
        .method("Kill", &Tween::kill)
        .method("Complete", &Tween::complete);
    // Finds the service when a script calls, not when the bindings are declared, so this function
    // does not itself need the service. The lambda captures nothing, so the copies held by the
    // methods below stay valid after this function returns.
    const auto tweens = []() -> engine::Tweens& { return engine::service<engine::Tweens>(); };
    // Fade passes the graphic as the target and its `color` member as what is to change. KillOf
    // takes an Object, whereas Scale, Move and LocalMove take a Transform and Fade a UiGraphic.
    engine::declare<TweenMaker>("Tweens")
        .method("Scale", [tweens](Transform& target, glm::vec3 to,
                                  float seconds) { return tweens().scale(target, to, seconds); })
        .method("Move",
                [tweens](Transform& target, glm::vec3 to, float seconds) { return tweens().move(target, to, seconds); })
        .method("LocalMove", [tweens](Transform& target, glm::vec3 to,
                                      float seconds) { return tweens().localMove(target, to, seconds); })
        .method("Fade", [tweens](engine::UiGraphic& target, float alpha,
                                 float seconds) { return tweens().fade(target, target.color, alpha, seconds); })
        .method("Value",
                [tweens](float from, float to, float seconds, std::function<void(float)> set) {
                    return tweens().value(from, to, seconds, std::move(set));
                })
        .method("KillOf", [tweens](const Object& target) { tweens().killOf(target); });
}

void declareSkeletons() {
    // The lambda fixes the parameters that scripts give and returns nothing, so a result of
    // setAnimation would not reach them.
    engine::Members<engine::SkeletonVisual>()
        .method("SetAnimation", [](engine::SkeletonVisual& self, const std::string& name,
                                   bool loops) { self.setAnimation(name, loops); })
        .method("SetSkin", &engine::SkeletonVisual::setSkin);
}

} // namespace

void declareInterfaceBindings() {
    declareTree();
    declareTweens();
    declareSkeletons();
}

} // namespace kelvarra
