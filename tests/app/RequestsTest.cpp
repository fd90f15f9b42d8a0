#include "AppFixture.h"
#include "engine/notify/Facade.h"
#include "scene/requests/AlertRequest.h"
#include "scene/requests/DialogUtils.h"

namespace kelvarra::test {
namespace {

using testing::ElementsAre;
using RequestsTest = AppTest;

TEST_F(RequestsTest, MinutesAndSeconds) {
    EXPECT_EQ(DateFormatUtils::ToMinuteSeconds(65), "1:05");
    EXPECT_EQ(DateFormatUtils::ToMinuteSeconds(59.9F), "0:59");
    EXPECT_EQ(DateFormatUtils::ToMinuteSeconds(600), "10:00");
}

TEST_F(RequestsTest, ARequestIsStoredAndItsScreenOpenedOnlyWhenItIsNotUp) {
    installTemplate("scenes/AlertScene.scene", R"({"objects": [{"name": "alert"}]})");
    installTemplate("scenes/BattleNetworkErrorScene.scene", R"({"objects": [{"name": "error"}]})");
    int cancelled = 0;
    AlertRequest& alert = AlertRequest::Instance();
    alert.show(
        AlertRequest::ButtonType::OkAndCancel, [] {}, [&] { ++cancelled; }, "first", "a", "b");
    alert.show(
        AlertRequest::ButtonType::Ok, [] {}, "second", "c", "d");
    EXPECT_EQ(alert.AlertText, "second");
    EXPECT_EQ(alert.AlertBtnType, AlertRequest::ButtonType::Ok);
    alert._cancel();
    EXPECT_EQ(cancelled, 1);

    NetErrorViewRequest::Show();
    NetErrorViewRequest::Show();
    runFrames(3);
    EXPECT_TRUE(NetErrorViewRequest::isOn());
    const auto named = [](const char* name) {
        return std::ranges::count(engine::world().roots(), name, &engine::Object::name);
    };
    EXPECT_EQ(named("error"), 1);
    EXPECT_EQ(named("alert"), 2) << "the alert screen's mediator was never registered";

    engine::Facade::registerMediator(std::make_shared<engine::Mediator>("AlertMediator"));
    alert.show(
        AlertRequest::ButtonType::Ok, [] {}, "third", "", "");
    NetErrorViewRequest::Hide();
    runFrames(3);
    EXPECT_EQ(named("alert"), 2);
    EXPECT_FALSE(NetErrorViewRequest::isOn());
    engine::Facade::clear();
}

TEST_F(RequestsTest, AModalDialogRegistersItsScriptMediator) {
    installTemplate("Res/Dialogs/Help.object", R"({})");
    installModules(fixtureModules({{"HotFix_View.Help", R"(
        local Help = class("HotFix_View.AdventureCardHelpMediator", Mediator)
        function Help:ctor(dialog, card) self.name = "AdventureCardHelpMediator" table.insert(calls, dialog.name .. " " .. card) end)"}}));
    startApp();
    calls();
    engine::Object& canvas = engine::Object::create("canvas");
    DialogUtils::ShowModal(&canvas, "Dialogs/Help", "HotFix_View.AdventureCardHelpMediator", 1001);
    EXPECT_TRUE(engine::Facade::hasMediator("AdventureCardHelpMediator"));
    EXPECT_THAT(calls(), ElementsAre("Help(Clone) 1001"));
    EXPECT_EQ(canvas.children().size(), 1);
    engine::Facade::clear();
}

} // namespace
} // namespace kelvarra::test
