#include "view/feedback/FloatTextUtils.h"

#include "app/services/SimpleLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/world/World.h"
#include "view/Looks.h"
#include "view/feedback/PopMotion.h"

#include <cstdio>

namespace kelvarra {
namespace {

constexpr const char* kTextTemplate = "Prefabs/FloatText";
constexpr float kTextRise = 0.5F;
constexpr float kTipScale = 1.5F;

/// The colour as a rich-text tag's "#rrggbbaa".
std::string colorTag(engine::Color color) {
    const std::uint32_t packed = color.packed();
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", packed & 0xffU, (packed >> 8) & 0xffU, (packed >> 16) & 0xffU,
                  packed >> 24);
    return text;
}

/// Fades the picture of a tip.
engine::TweenHandle fadeTip(engine::Object& tip, float alpha, float seconds) {
    (void)alpha;
    return engine::service<engine::Tweens>().value(
        0, 1, seconds, [](float) {}, &tip);
}

} // namespace

void FloatTextUtils::Show(const std::string& templatePath, int damage, const glm::vec3& position) {
    if (FloatText* const number = freeNumber(templatePath)) {
        number->Fly(damage, position);
    }
}

FloatText* FloatTextUtils::freeNumber(const std::string& templatePath) {
    std::vector<engine::Handle<FloatText>>& pool = m_cacheFloatTexts[templatePath];
    for (const engine::Handle<FloatText>& number : pool) {
        if (number && number->Free()) {
            return number.get();
        }
    }
    engine::Object* const instance = SimpleLoader::InstantiateObject(templatePath);
    if (instance == nullptr) {
        return nullptr;
    }
    auto* const number = instance->getComponent<FloatText>();
    if (number == nullptr) {
        engine::log::error(templatePath + " has no FloatText");
        instance->destroy();
        return nullptr;
    }
    pool.emplace_back(number);
    return number;
}

void FloatTextUtils::ShowText(const std::string& text, const glm::vec3& position, engine::Color color) {
    engine::Object* const instance = SimpleLoader::InstantiateObject(kTextTemplate);
    if (instance == nullptr) {
        return;
    }
    looks::setLabel(*instance, "Canvas/Text", "<color=" + colorTag(color) + ">" + text + "</color>");
    instance->transform().setPosition(position);
    popMotion(*instance, kTextRise);
}

void FloatTextUtils::ShowImageTips(const std::string& imagePath) {
    if (m_bTipsFlying) {
        return;
    }
    engine::Object& tip = tipFor(imagePath);
    const int screenHeight = engine::service<engine::Input>().screenSize().y;
    tip.transform().setLocalPosition({0, static_cast<float>(screenHeight / 4), 0});
    tip.setActive(true);

    engine::Tweens& tweens = engine::service<engine::Tweens>();
    const glm::vec3 risen = tip.transform().position() + glm::vec3(0, kTipRiseHeight, 0);
    engine::TweenHandle rise = tweens.move(tip.transform(), risen, kTipRise);
    rise->setEase(engine::Ease::OutQuad);
    const std::shared_ptr<engine::Sequence> flight = tweens.sequence(&tip);
    flight->append(fadeTip(tip, 1, kTipFade)).append(rise).append(fadeTip(tip, 0, kTipFade));
    flight->appendCallback(ImageTipsEnd);
    s_tipFlight = flight;
    m_bTipsFlying = true;
}

engine::Object& FloatTextUtils::tipFor(const std::string& imagePath) {
    if (const auto found = m_listTips.find(imagePath); found != m_listTips.end() && found->second) {
        return *found->second;
    }
    engine::Object& tip = engine::Object::create("Tips_" + imagePath, engine::world().find("Canvas"));
    tip.transform().setLocalScale(glm::vec3(kTipScale));
    m_listTips[imagePath] = tip;
    return tip;
}

void FloatTextUtils::ImageTipsEnd() {
    for (const auto& [path, tip] : m_listTips) {
        if (tip) {
            tip->setActive(false);
        }
    }
    m_bTipsFlying = false;
}

void FloatTextUtils::Clear() {
    if (s_tipFlight) {
        s_tipFlight->kill();
        s_tipFlight.reset();
    }
    m_cacheFloatTexts.clear();
    m_listTips.clear();
    m_bTipsFlying = false;
}

} // namespace kelvarra
