#pragma once

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/TextLayout.h"
#include "engine/world/Component.h"

#include <optional>
#include <string>

namespace kelvarra::engine {

class Material;
class UiRect;
struct UiDrawContext;
struct UiPlacement;

/// Something of an interface element that draws. A button's shading multiplies its colour.
class UiGraphic : public Component {
public:
    Color color = Color::white();
    Shader shader = Shader::Alpha;
    std::shared_ptr<Material> material;
    /// Whether pointers hit it; images are hit, texts are not, unless told.
    bool raycastTarget = false;

    /// Set by a control beside it: multiplies `color`.
    Color stateTint = Color::white();

    UiRect& rect() const;
    /// Colour with the control's shading and the material's colour.
    Color tint() const;
    std::uint32_t drawColor() const { return tint().packed(); }
    /// The material's shader where it has one.
    Shader effectiveShader() const;

    virtual void build(UiDrawContext& context) = 0;
    /// Whether the canvas point falls on it.
    virtual bool hits(glm::vec2 canvas) const;
};

enum class UiFill : std::uint8_t { None, Horizontal, Vertical };

/// A picture or a plain rectangle; nine-sliced when the picture has a border.
class UiImage final : public UiGraphic {
public:
    UiImage() { raycastTarget = true; }

    /// "Res/....png"; empty draws a plain rectangle.
    std::string picture;
    float borderScale = 1;
    bool preserveAspect = false;
    UiFill fill = UiFill::None;
    float fillAmount = 1;

    /// Sizes the rectangle to the picture's native size.
    void setNativeSize();
    void build(UiDrawContext& context) override;

private:
    void buildSliced(UiDrawContext& context, const struct Picture& picture, const UiPlacement& place);
};

/// A text in its rectangle.
class UiText : public UiGraphic {
public:
    std::string text;
    float fontSize = 32;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    bool shrinkToFit = false;
    float lineSpacing = 1;
    /// Width in interface units of a ring drawn round each glyph; 0: none.
    float outline = 0;
    Color outlineColor = Color::black();
    /// Offset in interface units of a copy drawn beneath; zero: none.
    glm::vec2 shadow{};
    Color shadowColor = Color::black().withAlpha(0.5F);
    /// Reads the colour and bold tags; an input field's label turns it off.
    bool richText = true;

    /// The size the text takes at one pixel to an interface unit: unwrapped, or wrapped to `width` when it wraps.
    glm::vec2 preferredSize(float width = 1e9F);
    /// The sum of the glyphs' advances at the font size, in pixels, without kerning or tags.
    float advanceWidth();
    void build(UiDrawContext& context) override;

private:
    TextStyle styleAt(int pixelSize) const;
    const TextLayout& layoutFor(Glyphs& glyphs, int pixelSize, glm::vec2 box);

    struct Cached {
        std::string text;
        TextStyle style;
        glm::vec2 box{};
        TextLayout layout;
        std::uint64_t generation = 0;
    };
    std::optional<Cached> m_cached;
    /// The last preferred size, which size fitters ask for every frame.
    std::optional<Cached> m_preferred;
};

} // namespace kelvarra::engine
