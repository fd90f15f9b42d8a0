#pragma once

#include "engine/render/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvarra {

namespace engine {
class Object;
}

/// Sets the text of the label at `path` below `root`, a text in the world or in an interface, and its colour when one
/// is given. Nothing happens when there is no such label.
void setLabel(engine::Object& root, std::string_view path, const std::string& text,
              std::optional<engine::Color> color = std::nullopt);

} // namespace kelvarra
