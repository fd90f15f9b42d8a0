/*
 * Carries one tutorial dialog at a time from the code that builds it to the screen that shows it.
 * The setters fill a shared builder and return it, so calls can be chained. Show then stores the
 * builder in the single NavHelpUtils and either loads the screen's scene on top of the current one
 * or, if its mediator is registered, notifies it. The bindings at the end offer the same calls and
 * fields to scripts.
 */
#include "app/NavHelpUtils.h"

#include "app/services/RoutineManager.h"
#include "app/services/SimpleLoader.h"
#include "engine/notify/Facade.h"
#include "engine/reflect/Declare.h"

namespace kelvarra {
namespace {

using Builder = NavHelpUtils::NavHelpBuilder;

// The notice carries no dialog; it is to be found in NavHelpUtils::Builder. If Show is called
// twice in one frame, Builder already holds the second dialog when both notices go out.
engine::Routine nextDialogueLater() {
    co_await engine::nextFrame();
    engine::Facade::send(NavHelpUtils::kNextDialogue);
}

} // namespace

Builder::Self Builder::SetClickPosition(glm::vec2 pos, int width, int height) {
    clickPosition = {pos, width, height};
    // Here and in the other setters the builder must already be owned by a shared_ptr; for one
    // made on the stack, shared_from_this throws std::bad_weak_ptr.
    return shared_from_this();
}
Builder::Self Builder::SetClickEvent(std::string ev) {
    ClickEvent = std::move(ev);
    return shared_from_this();
}
Builder::Self Builder::SetSpritePosition(glm::vec2 pos) {
    spritePosition = pos;
    return shared_from_this();
}
Builder::Self Builder::SetCallback(CallBack cb) {
    callback = std::move(cb);
    return shared_from_this();
}
Builder::Self Builder::SetTouch(bool touch) {
    Touch = touch;
    return shared_from_this();
}
Builder::Self Builder::SetSkip(bool skip) {
    Skip = skip;
    return shared_from_this();
}
Builder::Self Builder::SetSkipCallback(CallBack cb) {
    skipCallback = std::move(cb);
    return shared_from_this();
}
Builder::Self Builder::SetNPC(std::string skin, std::string name, std::string text, NPCDirection direction) {
    // Each call makes a new NavNPC, so a pointer taken from an earlier call keeps the old
    // contents.
    npc = std::make_shared<NavNPC>(NavNPC{std::move(skin), std::move(name), std::move(text), direction});
    return shared_from_this();
}
Builder::Self Builder::SetText(std::string text) {
    Text = std::move(text);
    return shared_from_this();
}
Builder::Self Builder::SetSave(bool save, int index) {
    Save = save;
    Index = index;
    return shared_from_this();
}
Builder::Self Builder::SetNextBuilder(Self next) {
    // Each dialog owns the one after it, so holding the first keeps the whole chain alive. Show
    // does not follow this link; it hands over just the one builder.
    NextBuilder = std::move(next);
    return shared_from_this();
}
void Builder::Show() {
    NavHelpUtils::Instance().Show(shared_from_this());
}

NavHelpUtils& NavHelpUtils::Instance() {
    // The lock covers the creation alone, not later reads and writes of Builder. The instance is
    // never deleted, so the returned reference stays valid until the process ends.
    const std::scoped_lock lock(s_lock);
    if (s_instance == nullptr) {
        s_instance = new NavHelpUtils;
    }
    return *s_instance;
}

void NavHelpUtils::Show(std::shared_ptr<NavHelpBuilder> builder) {
    // Stored before either branch, because neither the notice nor the scene load passes the dialog
    // along.
    Builder = std::move(builder);
    if (engine::Facade::hasMediator(kMediator)) {
        RoutineManager::DoRoutine(nextDialogueLater());
    } else {
        SimpleLoader::LoadSceneAsync("NavHelpScene", nullptr, engine::SceneMode::Additive);
    }
}

void declareNavHelpBindings() {
    using engine::declare;
    engine::declareEnum<Builder::NPCDirection>(
        "NavHelpUtils.NavHelpBuilder.NPCDirection",
        {{"Left", Builder::NPCDirection::Left}, {"Right", Builder::NPCDirection::Right}});
    // The text "postion" is the name by which the field is reached from outside, so it can change
    // only together with its users.
    declare<NavHelpUtils::ClickPosition>("NavHelpUtils.ClickPosition")
        .field("postion", &NavHelpUtils::ClickPosition::postion)
        .field("width", &NavHelpUtils::ClickPosition::width)
        .field("height", &NavHelpUtils::ClickPosition::height);
    declare<NavHelpUtils::NavNPC>("NavHelpUtils.NavNPC")
        .field("Skin", &NavHelpUtils::NavNPC::Skin)
        .field("Name", &NavHelpUtils::NavNPC::Name)
        .field("Text", &NavHelpUtils::NavNPC::Text)
        .field("Direction", &NavHelpUtils::NavNPC::Direction);
    declare<Builder>("NavHelpUtils.NavHelpBuilder")
        .constructor<>()
        .method("SetClickPosition", &Builder::SetClickPosition)
        .method("SetClickEvent", &Builder::SetClickEvent)
        .method("SetSpritePosition", &Builder::SetSpritePosition)
        .method("SetCallback", &Builder::SetCallback)
        .method("SetTouch", &Builder::SetTouch)
        .method("SetSkip", &Builder::SetSkip)
        .method("SetSkipCallback", &Builder::SetSkipCallback)
        .method("SetNPC", &Builder::SetNPC)
        .method("SetText", &Builder::SetText)
        .method("SetSave", &Builder::SetSave)
        .method("SetNextBuilder", &Builder::SetNextBuilder)
        .method("Show", &Builder::Show)
        .field("clickPosition", &Builder::clickPosition)
        .field("spritePosition", &Builder::spritePosition)
        .field("callback", &Builder::callback)
        .field("Skip", &Builder::Skip)
        .field("skipCallback", &Builder::skipCallback)
        .field("Text", &Builder::Text)
        .field("Touch", &Builder::Touch)
        .field("npc", &Builder::npc)
        .field("NextBuilder", &Builder::NextBuilder)
        .field("ClickEvent", &Builder::ClickEvent)
        .field("Save", &Builder::Save)
        .field("Index", &Builder::Index);
    // Instance returns a reference, so the property wraps it to give a pointer to the same object
    // instead.
    declare<NavHelpUtils>("NavHelpUtils")
        .staticProperty("Instance", [] { return &NavHelpUtils::Instance(); })
        .field("Builder", &NavHelpUtils::Builder)
        .method("Show", &NavHelpUtils::Show);
}

} // namespace kelvarra
