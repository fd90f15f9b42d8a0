/*
 * Pops numbers and texts in the world and shows picture tips on the interface. Show takes a number
 * from a pool through freeNumber and lets it fly; ShowImageTips takes a tip from tipFor and runs
 * it through one sequence that ends in ImageTipsEnd. m_bTipsFlying is set for the length of that
 * sequence and holds off further tips. Clear has to end a running flight before it forgets the
 * objects.
 */
#include "view/feedback/FloatTextUtils.h"

#include "app/services/SimpleLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/world/World.h"
#include "view/feedback/Labels.h"
#include "view/feedback/PopMotion.h"

namespace kelvarra {
namespace {

constexpr const char* kTextTemplate = "Prefabs/FloatText";
constexpr float kTextRise = 0.5F;
constexpr float kTipScale = 1.5F;

/// Fades the picture of a tip.
engine::TweenHandle fadeTip(engine::UiImage& image, float alpha, float seconds) {
    return engine::service<engine::Tweens>().fade(image, image.color, alpha, seconds);
}

/// Raises a tip by `height` interface units.
engine::TweenHandle riseTip(engine::UiRect& rect, float height, float seconds) {
    // Held as a handle because the tween's callback may run after the rectangle has died.
    const engine::Handle<engine::UiRect> target = rect;
    const float from = rect.position.y;
    return engine::service<engine::Tweens>().value(
        from, from + height, seconds,
        [target](float y) {
            if (target) {
                target->position.y = y;
            }
        },
        &rect);
}

} // namespace

void FloatTextUtils::Show(const std::string& templatePath, int damage, const glm::vec3& position) {
    if (FloatText* const number = freeNumber(templatePath)) {
        number->Fly(damage, position);
    }
}

// Returns a number that is still marked free, so the caller must call Fly before asking for
// another, or it would get the same one. Null means that the template did not load or has no
// FloatText; nothing is pooled then, and the next call tries again.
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
    setLabel(*instance, "Canvas/Text", text, color);
    instance->transform().setPosition(position);
    popMotion(*instance, kTextRise);
}

void FloatTextUtils::ShowImageTips(const std::string& imagePath) {
    if (m_bTipsFlying) {
        return;
    }
    engine::Object& tip = tipFor(imagePath);
    const int screenHeight = engine::service<engine::Input>().screenSize().y;
    auto& rect = tip.component<engine::UiRect>();
    auto& image = tip.component<engine::UiImage>();
    // A whole number of pixels: a quarter of the screen's height, rounded down.
    const int quarterHeight = screenHeight / 4;
    // Must come before riseTip, which reads its starting height from the rectangle. A height of
    // 1080 gives 270 and a rise to 290; setting it anew each time keeps a reused tip from climbing
    // on from 290.
    rect.position = {0, static_cast<float>(quarterHeight)};
    tip.setActive(true);

    engine::TweenHandle rise = riseTip(rect, kTipRiseHeight, kTipRise);
    rise->setEase(engine::Ease::OutQuad);
    const std::shared_ptr<engine::Sequence> flight = engine::service<engine::Tweens>().sequence(&tip);
    // The steps run one after another: half a second to fade in, one second to rise and half a
    // second to fade out, two seconds in all.
    flight->append(fadeTip(image, 1, kTipFade)).append(rise).append(fadeTip(image, 0, kTipFade));
    flight->appendCallback(ImageTipsEnd);
    s_tipFlight = flight;
    m_bTipsFlying = true;
}

engine::Object& FloatTextUtils::tipFor(const std::string& imagePath) {
    // An entry whose object has died counts as missing, and the new tip takes its place in the
    // map.
    if (const auto found = m_listTips.find(imagePath); found != m_listTips.end() && found->second) {
        return *found->second;
    }
    engine::Object& tip = engine::Object::create("Tips_" + imagePath, engine::world().find("Canvas"));
    tip.transform().setLocalScale(glm::vec3(kTipScale));
    tip.addComponent<engine::UiRect>();
    auto& image = tip.addComponent<engine::UiImage>();
    setPicture(image, imagePath);
    // Starts transparent so that the first fade has something to fade in from; on later uses the
    // closing fade has left it so.
    image.color = image.color.withAlpha(0);
    m_listTips[imagePath] = tip;
    return tip;
}

// Switches off every living tip, as it is not told which one flew; the others are idle anyway.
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
        // Left running, the old flight could still call ImageTipsEnd and hide a tip of the next
        // battle.
        s_tipFlight->kill();
        s_tipFlight.reset();
    }
    m_cacheFloatTexts.clear();
    m_listTips.clear();
    m_bTipsFlying = false;
}

} // namespace kelvarra
