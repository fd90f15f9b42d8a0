#pragma once

#include "engine/core/Handle.h"
#include "engine/world/Component.h"

#include <glm/vec3.hpp>

#include <atomic>
#include <mutex>
#include <string>

namespace kelvarra {

namespace engine {
class Object;
class UiImage;
class UiText;
} // namespace engine

/// What the next prompt box shows. The scripts fill it and then open a screen whose box carries a `PromptView`.
class PromptData {
public:
    /// The one instance of the process, made on first use.
    static PromptData& Instance();

    void setData(const glm::vec3& p, std::string t, std::string u);

    /// Given by the scripts and kept for them.
    glm::vec3 point{};
    /// The picture's path without its suffix; empty: text only.
    std::string url;
    std::string text;
    /// The scripts' own flag.
    bool bUpdate = false;

private:
    /// Read before the lock is taken, so it is atomic: a plain pointer would race with its first writer.
    static std::atomic<PromptData*> _instance;
    static std::mutex _lock;
};

/// Lays out a prompt box "promptBg" with its text "t_text" and picture "t_img": the text moves aside for the picture,
/// and the box grows to the text's height as soon as the text has one.
class PromptView : public engine::Component {
public:
    static constexpr float kTextOnlyX = 205;
    static constexpr float kTextOnlyWidth = 390;
    static constexpr float kBesidePictureX = 230;
    static constexpr float kBesidePictureWidth = 300;
    /// Above and below the text together.
    static constexpr float kMargin = 20;
    /// The least height of a box with a picture, which must fit.
    static constexpr float kPictureHeight = 65;

    engine::Handle<engine::UiText> t;
    engine::Handle<engine::UiImage> img;
    engine::Handle<engine::Object> bg;
    /// The box still waits for its height.
    bool bshow = false;

    void OnEnable() override;
    void OnFrame() override;

private:
    void layOut();
    bool m_laidOut = false;
};

} // namespace kelvarra
