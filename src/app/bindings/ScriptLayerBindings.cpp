/*
 * Declares the prompt, item display, tower view and skeleton types that scripts work with.
 * declareScriptLayerBindings is the entry point: it runs the two local groups and then the start
 * movie's types. The two managers are reached through a static Instance, while views and animation
 * types are declared as components.
 */
#include "app/bindings/Bindings.h"
#include "app/movie/StartMovieScripts.h"
#include "app/requests/GetItemManager.h"
#include "app/requests/PromptData.h"
#include "app/views/AdventureTowerView.h"
#include "engine/reflect/Declare.h"
#include "engine/skeleton/SkeletonVisual.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiSkeleton.h"
#include "engine/world/DeclareComponent.h"
#include "view/skeleton/SkeletalAnimUtils.h"
#include "view/skeleton/SkeletonAnimation.h"
#include "view/units/UnitController.h"

namespace kelvarra {
namespace {

// Declares the types through which scripts ask for a prompt or an item display, together with the
// prompt's view.
void declareRequests() {
    using engine::declare;
    // The fields are bound directly, so a script can change `point`, `text` or `url` one at a time
    // without going through setData, and can handle `bUpdate` itself.
    declare<PromptData>("PromptData")
        .staticProperty("Instance", [] { return &PromptData::Instance(); })
        .method("setData", [](PromptData& self, glm::vec3 p, std::string t,
                              std::string u) { self.setData(p, std::move(t), std::move(u)); })
        .field("point", &PromptData::point)
        .field("text", &PromptData::text)
        .field("url", &PromptData::url)
        .field("bUpdate", &PromptData::bUpdate);
    engine::declareComponent<PromptView>("PromptView")
        .field("t", &PromptView::t)
        .field("img", &PromptView::img)
        .field("bg", &PromptView::bg)
        .field("bshow", &PromptView::bshow);
    // `show` takes the list as an engine::Value, so the script's value goes on without being
    // converted to a C++ list here. Showlist has a getter and a setter, Callback a getter only.
    declare<GetItemManager>("GetItemManager")
        .staticProperty("Instance", [] { return &GetItemManager::Instance(); })
        .method("show", [](GetItemManager& self, engine::Value list,
                           std::function<void()> callback) { return self.show(std::move(list), std::move(callback)); })
        .property("Showlist", &GetItemManager::Showlist, &GetItemManager::setShowlist)
        .property("Callback", [](const GetItemManager& self) { return self.Callback(); });
}

// Declares the tower view and the skeleton types that scripts animate.
void declareViews() {
    // skeletonGraphic gives the plain pointer from the view's own handle, so scripts get no share
    // in its ownership. Name and Animation go through setters, whereas lblName and Skin are bound
    // as bare fields.
    engine::declareComponent<AdventureTowerView>("AdventureTowerView")
        .field("lblName", &AdventureTowerView::lblName)
        .field("Skin", &AdventureTowerView::Skin)
        .property("skeletonGraphic", [](const AdventureTowerView& self) { return self.skeletonGraphic.get(); })
        .property("Name", &AdventureTowerView::Name, &AdventureTowerView::setName)
        .property("Animation", &AdventureTowerView::Animation, &AdventureTowerView::setAnimation)
        .method("showHead", &AdventureTowerView::showHead)
        .method("ShowRewardCard", &AdventureTowerView::ShowRewardCard);
    // AddToUI is called through a lambda with exactly three arguments; its result goes back to the
    // script.
    engine::declare<SkeletalAnimUtils>("SkeletalAnimUtils")
        .method("AddToUI", [](engine::Object& object, const std::string& dir, const std::string& n) {
            return SkeletalAnimUtils::AddToUI(object, dir, n);
        });
    // The base is named so that the type also counts as a Component. setAnimation, queue and
    // setSkin are wrapped in lambdas that return nothing, so scripts cannot chain them; `visual`
    // gives the address of the object's own visual.
    engine::declare<SkeletonAnimation, engine::Component>("SkeletonAnimation")
        .property("visual", [](SkeletonAnimation& self) { return &self.visual(); })
        .property("currentAnimation", &SkeletonAnimation::currentAnimation)
        .method("setAnimation",
                [](SkeletonAnimation& self, const std::string& name, bool loop) { self.setAnimation(name, loop); })
        .method("queue", [](SkeletonAnimation& self, const std::string& name, bool loop) { self.queue(name, loop); })
        .method("setSkin", [](SkeletonAnimation& self, const std::string& name) { self.setSkin(name); });
    // Scripts reach a unit's animation through this getter and cannot replace it.
    engine::declare<UnitController, engine::Component>("UnitController")
        .property("skeletonAnimation", [](const UnitController& self) { return self.skeleton(); });
}

} // namespace

// Each group declares different types, so a new type goes into the group it belongs to and needs
// no change here.
void declareScriptLayerBindings() {
    declareRequests();
    declareViews();
    declareStartMovieTypes();
}

} // namespace kelvarra
