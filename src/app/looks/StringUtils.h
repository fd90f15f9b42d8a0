#pragma once

namespace kelvarra {

namespace engine {
class UiText;
}

struct StringUtils {
    /// The width in pixels of the label's text at its font size: the sum of its glyphs' advances.
    static int getTotalLength(engine::UiText& label);
};

} // namespace kelvarra
