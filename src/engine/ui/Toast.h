#pragma once

#include "engine/world/Component.h"

#include <string>

namespace kelvarra::engine {

/// A short message at the bottom of the screen over everything else, gone after a moment.
class Toast final : public Component {
public:
    /// Seconds it stays, then fades.
    static constexpr float kShown = 2.0F;
    static constexpr float kFading = 0.3F;

    void show(const std::string& text);
    void OnFrame() override;

    /// The one toast of the process, made on first use and kept across scenes.
    static Toast& instance();

private:
    float m_age = kShown + kFading;
};

/// Shows `text` as the toast.
void showToast(const std::string& text);

} // namespace kelvarra::engine
