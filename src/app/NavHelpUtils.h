#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>

namespace kelvarra {

/// Holds the tutorial dialog that the script screen "NavHelpScene" shows, and opens the screen or moves it on.
class NavHelpUtils {
public:
    static constexpr const char* kMediator = "NavHelpMediator";
    static constexpr const char* kNextDialogue = "NavHelpMediator.NEXT_DIALOGUE";
    static constexpr float kNoPosition = -std::numeric_limits<float>::infinity();

    struct ClickPosition {
        glm::vec2 postion{kNoPosition, kNoPosition};
        int width = 0;
        int height = 0;
    };

    struct NavNPC;

    /// One dialog, chained to the next. Each setter returns the builder itself.
    class NavHelpBuilder : public std::enable_shared_from_this<NavHelpBuilder> {
    public:
        enum class NPCDirection { Left = 1, Right = 2 };
        using CallBack = std::function<void()>;
        using Self = std::shared_ptr<NavHelpBuilder>;

        Self SetClickPosition(glm::vec2 pos, int width, int height);
        Self SetClickEvent(std::string ev);
        Self SetSpritePosition(glm::vec2 pos);
        Self SetCallback(CallBack cb);
        Self SetTouch(bool touch);
        Self SetSkip(bool skip);
        Self SetSkipCallback(CallBack cb);
        Self SetNPC(std::string skin, std::string name, std::string text, NPCDirection direction);
        Self SetText(std::string text);
        Self SetSave(bool save, int index);
        Self SetNextBuilder(Self next);
        /// Hands this dialog to the screen.
        void Show();

        ClickPosition clickPosition;
        glm::vec2 spritePosition{kNoPosition, kNoPosition};
        CallBack callback;
        bool Skip = true;
        CallBack skipCallback;
        std::string Text;
        bool Touch = false;
        std::shared_ptr<NavNPC> npc;
        Self NextBuilder;
        std::string ClickEvent;
        bool Save = false;
        int Index = 0;
    };

    struct NavNPC {
        std::string Skin;
        std::string Name;
        std::string Text;
        NavHelpBuilder::NPCDirection Direction = NavHelpBuilder::NPCDirection::Left;
    };

    static NavHelpUtils& Instance();

    /// The screen shows `builder` when it opens, or one frame later when it is open already.
    void Show(std::shared_ptr<NavHelpBuilder> builder);

    std::shared_ptr<NavHelpBuilder> Builder;

private:
    static inline std::mutex s_lock;
    static inline NavHelpUtils* s_instance = nullptr;
};

void declareNavHelpBindings();

} // namespace kelvarra
