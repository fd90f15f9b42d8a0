#include "app/LaunchOptions.h"
#include "app/play/PlayedApp.h"
#include "app/services/GameConfig.h"
#include "engine/core/Files.h"
#include "standin/UpdateServer.h"

namespace kelvarra::test {
namespace {

class StartScreenTest : public PlayedApp {
protected:
    ~StartScreenTest() override { LaunchOptions::updateServerGiven = false; }

    static std::string status() {
        const engine::Object* const label = shown("Canvas", "lblStatus");
        return label != nullptr ? label->component<engine::UiText>().text : "";
    }
    /// Whether the frame shows the buttons' gold in `element`, above its label.
    bool showsGoldAt(const engine::Object& element) const {
        const engine::Image picture = m_window->graphics()->readPixels();
        const glm::ivec2 at(screenPoint(element, {0.5F, 0.85F}));
        const std::size_t pixel = 4 * (static_cast<std::size_t>(picture.height - 1 - at.y) * picture.width + at.x);
        const int red = picture.rgba[pixel];
        const int green = picture.rgba[pixel + 1];
        const int blue = picture.rgba[pixel + 2];
        return red > 180 && green > 140 && blue < 140;
    }
};

/// A server that answers only that a new application is needed: the check never reports, and after a while the start
/// screen says so and offers to ask again or to go on with what is installed.
TEST_F(StartScreenTest, AnUnansweredCheckOffersToTryAgainOrToPlayWhatIsInstalled) {
    std::filesystem::create_directories(m_folder / "server");
    const standin::UpdateServer server({}, m_folder / "server");
    GameConfig::Server = "127.0.0.1:" + std::to_string(server.port());
    engine::files::write(m_folder / "server/Android/1.4/update.txt", "http://" + GameConfig::Server + ",2,1.5,r2");
    LaunchOptions::updateServerGiven = true;

    ASSERT_TRUE(runUntil([] { return status() == "Looking for updates..."; }, 10));
    frames(static_cast<int>(10 / kFrame));
    EXPECT_EQ(button("Try again"), nullptr) << "asked too soon";
    ASSERT_TRUE(runUntil([] { return button("Try again") != nullptr; }, 10));
    EXPECT_EQ(status(), "The update server does not answer.");
    savePicture("start-unanswered");
    EXPECT_TRUE(showsGoldAt(*button("Try again")));
    EXPECT_TRUE(showsGoldAt(*button("Play what is installed")));

    click("Try again");
    EXPECT_EQ(status(), "Looking for updates...");
    EXPECT_EQ(button("Try again"), nullptr);
    ASSERT_TRUE(runUntil([] { return button("Play what is installed") != nullptr; }, 20));
    click("Play what is installed");
    EXPECT_TRUE(runUntil([] { return mainScreen() != nullptr; })) << "the main screen is up";
}

} // namespace
} // namespace kelvarra::test
