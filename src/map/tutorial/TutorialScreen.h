#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace kelvarra {

namespace engine {
class Object;
}

/// What the tutorial shows besides its dialogs and scene markers: interface texts, the interface's pointing finger
/// and the route arrow. The application installs one; until then `current` logs an error, once, and gives the base,
/// which makes the finger from its template and shows no text and no arrow.
class TutorialScreen {
public:
    virtual ~TutorialScreen() = default;

    static TutorialScreen& current();
    /// Null uninstalls it.
    static void setCurrent(std::shared_ptr<TutorialScreen> screen);

    virtual void setText(engine::Object& /*text*/, const std::string& /*value*/) {}
    /// A "Prefabs/view/FingerUI" under `parent` at `local`, framed by the sprite `frame`; null when it is missing.
    virtual engine::Object* makeUiFinger(engine::Object& parent, const glm::vec3& local, const std::string& frame,
                                         float scale);
    /// Moves the finger under another parent and changes its frame.
    virtual void moveUiFinger(engine::Object& finger, engine::Object& parent, const glm::vec3& local,
                              const std::string& frame, float scale);
    /// An arrow, named "Arrow", stretched from one object to the other and kept so; null where there is none.
    virtual engine::Object* makeRouteArrow(engine::Object& /*from*/, engine::Object& /*to*/) { return nullptr; }
};

} // namespace kelvarra
