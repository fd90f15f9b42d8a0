#pragma once

#include "engine/render/Visual.h"
#include "engine/ui/TextLayout.h"

namespace kelvarra::engine {

/// A text at its object's place in the world, facing the screen: floating numbers and names. Its size is in
/// interface units, a hundred to a world unit, so it grows and shrinks with the camera's zoom.
class WorldText final : public Visual {
public:
    std::string text;
    float fontSize = 32;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// In interface units, as on `UiText`.
    float outline = 0;
    Color outlineColor = Color::black();
    glm::vec2 shadow{};
    Color shadowColor = Color::black().withAlpha(0.5F);

    void draw(RenderContext& context) override;

private:
    struct Cached {
        std::string text;
        TextStyle style;
        TextLayout layout;
        std::uint64_t generation = 0;
    };
    std::optional<Cached> m_cached;
};

} // namespace kelvarra::engine
