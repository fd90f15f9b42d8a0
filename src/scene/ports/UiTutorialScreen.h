#pragma once

#include "map/tutorial/TutorialScreen.h"

namespace kelvarra {

/// The tutorial's texts, interface finger and route arrow on the engine's interface and the battle camera.
class UiTutorialScreen final : public TutorialScreen {
public:
    void setText(engine::Object& text, const std::string& value) override;
    void moveUiFinger(engine::Object& finger, engine::Object& parent, const glm::vec3& local, const std::string& frame,
                      float scale) override;
    engine::Object* makeRouteArrow(engine::Object& from, engine::Object& to) override;
};

} // namespace kelvarra
