/*
 * Checks the countdown text, the requests that open the alert, network-error and modal dialog
 * screens, and the views that fill a result row and a loading card. A request keeps its data in a
 * static instance and loads its scene over the following frames, so the tests run frames before
 * they count root objects. Whether a screen is already up is judged by its registered mediator,
 * which is why the tests clear the facade when they end. The views are given hand-made objects
 * whose child names must match the ones they look up.
 */
#include "AppFixture.h"
#include "engine/assets/Package.h"
#include "engine/notify/Facade.h"
#include "engine/render/PictureAsset.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "scene/requests/AlertRequest.h"
#include "scene/requests/DialogUtils.h"
#include "scene/requests/ResultViews.h"

namespace kelvarra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using RequestsTest = AppTest;

// Minutes are not padded and seconds take two digits, so 65 gives 1 minute and 5 seconds as
// "1:05". Fractions are cut off rather than rounded: 59.9 stays "0:59" and does not become "1:00".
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
    // This overload takes no cancel action. The text and buttons are replaced, but the cancel
    // action of the first call stays stored, which the call to _cancel below shows by raising the
    // count to 1.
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
    // Two calls to Show before any frame has run still lead to one error screen, so the request
    // must remember that its scene is on the way.
    EXPECT_EQ(named("error"), 1);
    EXPECT_EQ(named("alert"), 2) << "the alert screen's mediator was never registered";

    // A plain mediator under the screen's name is enough to make the alert count as open. The
    // third request therefore adds no scene, and the count stays at 2.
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
    // Reading the calls also empties the list, so this drops what start-up noted and leaves the
    // dialog's own entry as the single one below.
    calls();
    engine::Object& canvas = engine::Object::create("canvas");
    DialogUtils::ShowModal(&canvas, "Dialogs/Help", "HotFix_View.AdventureCardHelpMediator", 1001);
    EXPECT_TRUE(engine::Facade::hasMediator("AdventureCardHelpMediator"));
    // The object is named after the last part of the template's path plus "(Clone)", and the
    // number 1001 reaches the script constructor as its second argument.
    EXPECT_THAT(calls(), ElementsAre("Help(Clone) 1001"));
    EXPECT_EQ(canvas.children().size(), 1);
    engine::Facade::clear();
}

} // namespace
} // namespace kelvarra::test

namespace kelvarra::test {
namespace {

constexpr const char* kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";

/// A row or card with the parts that the views look for.
engine::Object& makeCard(bool withBar) {
    engine::Object& card = engine::Object::create("card");
    for (const char* text : {"lblName", "lblVal", "lblRanking"}) {
        engine::Object::create(text, &card).addComponent<engine::UiText>();
    }
    for (const char* image : {"imgWin", "imgHead", "imgLadder", "imgLadderTitle"}) {
        engine::Object& part = engine::Object::create(image, &card);
        part.addComponent<engine::UiRect>();
        part.addComponent<engine::UiImage>();
    }
    // This image sits under imgHead and not directly under the card, unlike the four made in the
    // loop.
    engine::Object::create("Image", card.find("imgHead")).addComponent<engine::UiImage>();
    if (withBar) {
        engine::Object& area = engine::Object::create("Sliding Area", &engine::Object::create("Scrollbar", &card));
        engine::Object::create("Handle", &area).addComponent<engine::UiImage>();
    }
    return card;
}

TEST_F(RequestsTest, AResultRowShowsThePlayerAndMarksAWin) {
    engine::Object& row = makeCard(false);
    // The decoder wraps the bytes without reading them as an image, so any content will do for a
    // .png path. What matters here is whether the package exists.
    m_engine.assets().setDecoder(".png", [](const engine::PackageContent& content) {
        return std::make_shared<engine::PictureAsset>(content.path, content.bytes);
    });
    installTemplate("Res/image/playerHead/3.png", kDrawing);
    installTemplate("Res/image/arena/t_5.png", kDrawing);
    LogResultView view(row);
    // Avatar 3 and ladder 5 lead to the two pictures installed above. Nothing is installed for
    // frame 2, so that image has to stay empty without stopping the rest of the row.
    const PlayerInfo player{.PlayerId = 4, .NickName = "Bo", .Avatar = "3", .Frame = 2, .ArenaLadder = 5};
    GameResult result;
    // The row finds its score by player id, here 4, and not by position in the list.
    result.Scores.push_back({.PlayerId = 4, .Win = 0});
    view.Show(player, result);
    EXPECT_EQ(view.m_txtName->text, "Bo");
    EXPECT_EQ(view.m_imgHead->picture, "Res/image/playerHead/3.png");
    EXPECT_EQ(view.m_imgLadderTitle->picture, "Res/image/arena/t_5.png");
    EXPECT_EQ(view.m_imgHeadFrame->picture, "") << "a missing picture leaves its image empty";
    EXPECT_FALSE(view.m_imgWin->object().active());
    view.Show(player, GameResult{});
    EXPECT_FALSE(view.m_imgWin->object().active()) << "no entry leaves the mark";
    result.Scores[0].Win = 1;
    view.Show(player, result);
    EXPECT_TRUE(view.m_imgWin->object().active());
    // The object has none of the named parts, so the lookup in the constructor throws before a
    // view exists.
    EXPECT_THROW(LogResultView(engine::Object::create("empty")), std::out_of_range);
}

TEST_F(RequestsTest, ALoadingCardShowsTheRankAndTheProgress) {
    engine::Object& card = makeCard(true);
    LoadingProgressView view(card);
    view.Show({.PlayerId = 0, .NickName = "Me", .ArenaLevel = 0});
    // Colour channels run from 0 to 1, so a green of 253 out of 255 is about 0.992.
    EXPECT_EQ(view.m_txtName->color.g, 253 / 255.0F) << "the local player";
    EXPECT_FALSE(view.m_txtRanking->object().active());
    view.Show({.PlayerId = 8, .ArenaLevel = 12});
    EXPECT_EQ(view.m_txtRanking->text, "12");
    EXPECT_TRUE(view.m_txtRanking->object().active());
    view.Update(100);
    EXPECT_EQ(view.m_txtProgress->text, "100%");
    EXPECT_EQ(view.m_imgScrollbar->fillAmount, 1);
    // The progress is a percentage. The label drops needless decimals, giving "100%" and "37.5%",
    // while the bar's fill is a fraction, so 100 becomes 1.
    view.Update(37.5F);
    EXPECT_EQ(view.m_txtProgress->text, "37.5%");
    EXPECT_THAT(m_log.errors(), testing::IsEmpty()) << "missing pictures leave their images empty";
}

} // namespace
} // namespace kelvarra::test
