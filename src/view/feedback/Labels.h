#pragma once

#include "engine/render/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvarra {

namespace engine {
class Object;
class UiImage;
} // namespace engine

/// Sets the text of the label at `path` below `root`, a text in the world or in an interface, and its colour when one
/// is given. Nothing happens when there is no such label.
void setLabel(engine::Object& root, std::string_view path, const std::string& text,
              std::optional<engine::Color> color = std::nullopt);

/// Shows the picture `sprite` ("Images/battle/bt_tips_1", below "Res/" and without ".png") in `image` at its own size,
/// loading its package first. A missing picture leaves the image without one.
void setPicture(engine::UiImage& image, const std::string& sprite);

} // namespace kelvarra
