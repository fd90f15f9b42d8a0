#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace kelvarra {

/// Holds the tutorial dialog that the dialog screen of the scripts is to show, and opens that screen or tells it to
/// take the next dialog. The screen shows a dialog when it opens and on each "NavHelpMediator.NEXT_DIALOGUE"; when the
/// player dismisses it, the screen runs its callback and then shows the next builder of the chain.
class NavHelpUtils {
public:
    static constexpr float kNoPosition = -std::numeric_limits<float>::infinity();

    struct ClickPosition {
        glm::vec2 postion{kNoPosition, kNoPosition};
        int width = 0;
        int height = 0;
    };

    struct NavNPC;

    /// One dialog, and the dialog that follows it. The setters chain.
    class NavHelpBuilder : public std::enable_shared_from_this<NavHelpBuilder> {
    public:
        enum class NPCDirection { Left = 1, Right = 2 };
        using CallBack = std::function<void()>;

        ClickPosition clickPosition;
        glm::vec2 spritePosition{kNoPosition, kNoPosition};
        CallBack callback;
        bool Skip = true;
        CallBack skipCallback;
        std::string Text;
        bool Touch = false;
        std::shared_ptr<NavNPC> npc;
        std::shared_ptr<NavHelpBuilder> NextBuilder;
        std::optional<std::string> ClickEvent;
        bool Save = false;
        int Index = 0;

        static std::shared_ptr<NavHelpBuilder> make() { return std::make_shared<NavHelpBuilder>(); }

        NavHelpBuilder& SetClickPosition(glm::vec2 pos, int width, int height);
        NavHelpBuilder& SetClickEvent(std::string ev);
        NavHelpBuilder& SetSpritePosition(glm::vec2 pos);
        NavHelpBuilder& SetCallback(CallBack cb);
        NavHelpBuilder& SetTouch(bool touch);
        NavHelpBuilder& SetSkip(bool skip);
        NavHelpBuilder& SetSkipCallback(CallBack cb);
        NavHelpBuilder& SetNPC(std::string skin, std::string name, std::string text, NPCDirection direction);
        NavHelpBuilder& SetText(std::string text);
        NavHelpBuilder& SetSave(bool save, int index);
        NavHelpBuilder& SetNextBuilder(std::shared_ptr<NavHelpBuilder> next);
        void Show();
    };

    struct NavNPC {
        std::string Skin;
        std::string Name;
        std::string Text;
        NavHelpBuilder::NPCDirection Direction = NavHelpBuilder::NPCDirection::Left;
    };

    /// The dialog to show.
    std::shared_ptr<NavHelpBuilder> Builder;

    static NavHelpUtils& Instance();

    /// With the screen open it is told, a frame later, to take the next dialog; otherwise its scene is added.
    void Show(std::shared_ptr<NavHelpBuilder> builder);
};

} // namespace kelvarra
