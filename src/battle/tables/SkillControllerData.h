#pragma once

#include <string>

namespace kelvarra {

class TableItem;

/// How the view presents a skill. What the record does not name is empty.
struct SkillControllerData {
    /// The kind of attack controller.
    std::string ctrl;
    /// The animation to play when there is no controller.
    std::string animation;

    SkillControllerData() = default;
    /// Reads an object with the optional members "ctrl" and "name".
    explicit SkillControllerData(const TableItem& item);

    std::string ToString() const { return "ctrl = " + ctrl + ", animation = " + animation; }
};

} // namespace kelvarra
