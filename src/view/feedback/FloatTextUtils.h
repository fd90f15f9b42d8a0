#pragma once

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "engine/world/Object.h"
#include "view/feedback/FloatText.h"

#include <map>
#include <string>
#include <vector>

namespace kelvarra {

/// The battle's floating numbers, pooled by template, and its image tips, shown one at a time. All of it is
/// presentation: the motion draws from the engine's random generator.
class FloatTextUtils {
public:
    /// How long a tip takes to fade in, rise and fade out.
    static constexpr float kTipFade = 0.5F;
    static constexpr float kTipRise = 1;
    static constexpr float kTipRiseHeight = 20;

    /// Template path → its numbers; entries are only ever appended.
    static inline std::map<std::string, std::vector<engine::Handle<FloatText>>> m_cacheFloatTexts;
    /// Image path → its tip object, made on first use.
    static inline std::map<std::string, engine::Handle<engine::Object>> m_listTips;
    /// A tip is on screen; others are dropped meanwhile.
    static inline bool m_bTipsFlying = false;

    /// Pops `damage` at the world point `position` from a free number of the template, or from a new one.
    static void Show(const std::string& templatePath, int damage, const glm::vec3& position);
    /// Pops a coloured text from a fresh instance of "Prefabs/FloatText", which is not pooled.
    static void ShowText(const std::string& text, const glm::vec3& position, engine::Color color);
    /// Shows the picture at `imagePath` in the middle of the interface, unless a tip is already showing.
    static void ShowImageTips(const std::string& imagePath);
    static void ImageTipsEnd();
    /// Forgets the pools at the end of a battle, whose scene takes their objects along. A tip cut short by it no longer
    /// blocks the next battle's.
    static void Clear();

private:
    static FloatText* freeNumber(const std::string& templatePath);
    static engine::Object& tipFor(const std::string& imagePath);

    static inline engine::TweenHandle s_tipFlight;
};

} // namespace kelvarra
