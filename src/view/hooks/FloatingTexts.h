#pragma once

#include <glm/vec3.hpp>

#include <string>

namespace kelvarra {

/// Floats numbers up from units, from pooled text objects. The battle's effects provide it as an engine service; a
/// battle without one floats nothing.
class FloatingTexts {
public:
    virtual ~FloatingTexts() = default;

    /// `templatePath` names the text's object template, such as "Prefabs/FloatText1"; `position` is in the world.
    virtual void Show(const std::string& templatePath, int value, const glm::vec3& position) = 0;
};

} // namespace kelvarra
