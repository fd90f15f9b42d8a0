/*
 * Holds the contents of a prompt and lays its box out in two stages. PromptView copies the text,
 * loads the picture and hides the box when first enabled; its OnFrame() then shows the box and
 * sizes it once the text has a height. setData() must therefore come before that first enabling,
 * since the text and picture are not copied again.
 */
#include "app/requests/PromptData.h"

#include "app/services/SimpleLoader.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Object.h"

namespace kelvarra {

std::atomic<PromptData*> PromptData::_instance = nullptr;
std::mutex PromptData::_lock;

PromptData& PromptData::Instance() {
    if (_instance.load(std::memory_order_acquire) == nullptr) {
        const std::scoped_lock lock(_lock);
        if (_instance.load(std::memory_order_relaxed) == nullptr) {
            _instance.store(new PromptData(), std::memory_order_release); // lives as long as the process
        }
    }
    return *_instance.load(std::memory_order_acquire);
}

void PromptData::setData(const glm::vec3& p, std::string t, std::string u) {
    point = p;
    url = std::move(u);
    text = std::move(t);
}

void PromptView::OnEnable() {
    if (!m_laidOut) {
        m_laidOut = true;
        layOut();
    }
}

void PromptView::layOut() {
    const PromptData& data = PromptData::Instance();
    engine::Object& box = object().at("promptBg");
    t = box.at("t_text").component<engine::UiText>();
    t->text = data.text;
    img = box.at("t_img").component<engine::UiImage>();
    bg = box;
    // The view is not on the box itself, so it can still get the frame that shows the box again.
    box.setActive(false);

    engine::UiRect& textRect = t->rect();
    if (data.url.empty()) {
        img->object().setActive(false);
        textRect.position.x = kTextOnlyX;
        if (auto* const fitter = t->object().getComponent<engine::UiSizeFitter>()) {
            fitter->fit();
        }
        bshow = true;
        textRect.size = {kTextOnlyWidth, textRect.size.y};
    } else {
        img->object().setActive(true);
        img->picture = SimpleLoader::LoadSprite(data.url, ".png");
        textRect.position.x = kBesidePictureX;
        textRect.size = {kBesidePictureWidth, textRect.size.y};
        bshow = true;
    }
}

void PromptView::OnFrame() {
    // Once the height is set, bshow is false and later frames end here.
    if (!bshow || !t || !bg) {
        return;
    }
    const float textHeight = t->rect().size.y;
    if (textHeight > 0) {
        float height = textHeight + kMargin;
        // A text height of 30 gives 50, raised to 65 beside a picture; a text height of 60 gives
        // 80 either way.
        if (height < kPictureHeight && !PromptData::Instance().url.empty()) {
            height = kPictureHeight;
        }
        bshow = false;
        engine::UiRect& box = bg->component<engine::UiRect>();
        box.size = {box.size.x, height};
    }
    // Reached even while the text has no height yet; bshow then stays true and the next frame
    // measures again.
    bg->setActive(true);
}

} // namespace kelvarra
