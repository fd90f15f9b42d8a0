/*
 * Fills in tutorial dialogs through setters that only record values, and passes the finished one
 * to a single shared holder. Show stores the dialog there first, then either notifies a screen
 * that is already open or adds the screen's scene. Nothing appears until Show is called.
 */
#include "map/tutorial/NavHelpUtils.h"

#include "app/services/RoutineManager.h"
#include "app/services/SimpleLoader.h"
#include "engine/notify/Facade.h"

#include <mutex>

namespace kelvarra {
namespace {

// Runs as a coroutine so that the message goes out a frame after Show returns, not inside the
// caller's own call.
engine::Routine sendNextDialogue() {
    co_await engine::nextFrame();
    engine::Facade::send("NavHelpMediator.NEXT_DIALOGUE");
}

} // namespace

using DialogBuilder = NavHelpUtils::NavHelpBuilder;

DialogBuilder& DialogBuilder::SetClickPosition(glm::vec2 pos, int width, int height) {
    clickPosition = {pos, width, height};
    return *this;
}

DialogBuilder& DialogBuilder::SetClickEvent(std::string ev) {
    ClickEvent = std::move(ev);
    return *this;
}

DialogBuilder& DialogBuilder::SetSpritePosition(glm::vec2 pos) {
    spritePosition = pos;
    return *this;
}

DialogBuilder& DialogBuilder::SetCallback(CallBack cb) {
    callback = std::move(cb);
    return *this;
}

DialogBuilder& DialogBuilder::SetTouch(bool touch) {
    Touch = touch;
    return *this;
}

DialogBuilder& DialogBuilder::SetSkip(bool skip) {
    Skip = skip;
    return *this;
}

DialogBuilder& DialogBuilder::SetSkipCallback(CallBack cb) {
    skipCallback = std::move(cb);
    return *this;
}

DialogBuilder& DialogBuilder::SetNPC(std::string skin, std::string name, std::string text, NPCDirection direction) {
    npc = std::make_shared<NavNPC>(NavNPC{std::move(skin), std::move(name), std::move(text), direction});
    return *this;
}

DialogBuilder& DialogBuilder::SetText(std::string text) {
    Text = std::move(text);
    return *this;
}

DialogBuilder& DialogBuilder::SetSave(bool save, int index) {
    Save = save;
    Index = index;
    return *this;
}

DialogBuilder& DialogBuilder::SetNextBuilder(std::shared_ptr<NavHelpBuilder> next) {
    NextBuilder = std::move(next);
    return *this;
}

void DialogBuilder::Show() {
    // shared_from_this needs a builder that a shared_ptr owns, such as one from make(); on any
    // other it throws std::bad_weak_ptr. The holder then shares ownership, so the caller may drop
    // its pointer.
    NavHelpUtils::Instance().Show(shared_from_this());
}

NavHelpUtils& NavHelpUtils::Instance() {
    static std::mutex creation;
    static std::unique_ptr<NavHelpUtils> instance;
    // Keeps two first callers from both creating the instance. The lock ends on return and does
    // not cover later use of the object.
    const std::scoped_lock lock(creation);
    if (!instance) {
        instance = std::make_unique<NavHelpUtils>();
    }
    return *instance;
}

void NavHelpUtils::Show(std::shared_ptr<NavHelpBuilder> builder) {
    // Must precede both branches, which lead the screen to the stored dialog. Another Show before
    // the screen takes it replaces this dialog.
    Builder = std::move(builder);
    if (engine::Facade::hasMediator("NavHelpMediator")) {
        RoutineManager::DoRoutine(sendNextDialogue());
    } else {
        SimpleLoader::LoadSceneAsync("NavHelpScene", nullptr, engine::SceneMode::Additive);
    }
}

} // namespace kelvarra
