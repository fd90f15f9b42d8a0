#pragma once

#include "app/Application.h"
#include "battle/GameData.h"
#include "battle/players/Player.h"
#include "battle/units/UnitHero.h"
#include "engine/core/Engine.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/notify/Facade.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "net/UDPManager.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/java/DesktopJavaBridge.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlGraphics.h"
#include "platform/sdl/Window.h"
#include "scene/mediator/BattleUI.h"
#include "scene/player/PlayerLocal.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace kelvarra::test {

/// The client as its main assembles it, with the packed content beside it and the default scripts, on an offscreen
/// window of `kSize` pixels. The test plays it as a person would: it steps frames of a fixed length, finds what is on
/// the screen by its names and texts, and presses, drags and releases a pointer at the screen positions of those
/// elements. An error in the log that the test has not taken fails it.
class PlayedApp : public testing::Test {
protected:
    static constexpr glm::ivec2 kSize{960, 540};
    /// One frame of the clock: the battle's logic frame, so that a frame runs at most one step of the battle.
    static constexpr float kFrame = 1.0F / 15;
    static constexpr int kPointer = 0;
    /// Screen pixels that a finger leans the stick by: past its rim, for full speed.
    static constexpr float kLean = 150;
    /// Ground units from its target within which a walking hero stops.
    static constexpr float kStandStill = 0.15F;

    explicit PlayedApp(glm::ivec2 size = kSize) : m_size(size) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_window = std::make_unique<platform::Window>(platform::WindowOptions{.size = size, .frameRate = 0});
        m_engine.provide<engine::GraphicsDevice>(m_window->graphics());
        m_engine.provide<engine::InputDevice>(m_input);
        m_engine.provide<engine::FontDevice>(std::make_shared<platform::SdlFonts>());
        m_engine.provide<engine::JavaBridge>(std::make_shared<platform::DesktopJavaBridge>());
        m_engine.provide<engine::HttpClient>(std::make_shared<platform::CurlHttpClient>());
        m_engine.provide<engine::AudioDevice>(std::make_shared<platform::SdlAudio>());
        startApplication(m_engine);
    }
    ~PlayedApp() override { engine::Facade::clear(); }

    /// The desktop's Java side answers the platform's init with the channel "None", which the SDK manager logs as an
    /// error line on every start.
    void TearDown() override { EXPECT_THAT(m_log.errors(), testing::IsSubsetOf({"OnSDKInit: None"})); }

    /// A frame of the clock, then the picture shown, as the client's main loop does (but without waiting for the
    /// frame rate).
    void frame() {
        m_engine.frame(m_frameLength);
        m_window->graphics()->present();
        if (m_afterFrame) {
            m_afterFrame();
        }
    }
    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }

    /// Frames until `done` holds, for at most `seconds` of the clock; whether it came to hold.
    bool runUntil(const std::function<bool()>& done, float seconds = 20) {
        for (float spent = 0; spent < seconds && !done(); spent += m_frameLength) {
            frame();
        }
        return done();
    }

    // What is on the screen.

    /// The active screen canvas named `name`, or null.
    static engine::Object* canvas(std::string_view name) {
        for (engine::UiCanvas* const shown : engine::service<engine::UiSystem>().screenCanvases()) {
            if (shown->object().name() == name) {
                return &shown->object();
            }
        }
        return nullptr;
    }
    /// The main screen's canvas, once it is up.
    static engine::Object* mainScreen() {
        engine::Object* const found = canvas("Canvas");
        return found != nullptr && found->sceneName() == "mainScene" ? found : nullptr;
    }
    static engine::Object* battleCanvas() {
        engine::Object* const found = canvas("Canvas");
        return found != nullptr && found->getComponent<BattleUI>() != nullptr ? found : nullptr;
    }
    /// The element at `path` of the active canvas `canvasName`, when it is shown.
    static engine::Object* shown(std::string_view canvasName, std::string_view path) {
        engine::Object* const top = canvas(canvasName);
        engine::Object* const found = top != nullptr ? top->find(path) : nullptr;
        return found != nullptr && found->activeInHierarchy() ? found : nullptr;
    }
    /// The shown button of a screen whose label reads `text`, or null.
    static engine::Object* button(std::string_view text) {
        for (engine::UiCanvas* const shownCanvas : engine::service<engine::UiSystem>().screenCanvases()) {
            for (engine::UiText* const label : shownCanvas->object().getComponentsInChildren<engine::UiText>()) {
                if (label->text == text) {
                    if (auto* const pressed = label->object().getComponentInParents<engine::UiButton>()) {
                        return &pressed->object();
                    }
                }
            }
        }
        return nullptr;
    }

    /// The screen pixel at fractions of an element's rectangle, (0.5, 0.5) its middle.
    glm::vec2 screenPoint(const engine::Object& element, glm::vec2 fraction = {0.5F, 0.5F}) const {
        const engine::UiCanvas* const owner = engine::UiCanvas::of(element);
        const float scale = owner != nullptr ? owner->scaleFactor(glm::vec2(m_size)) : 1;
        return element.component<engine::UiRect>().placement().at(fraction) * scale;
    }

    /// A rectangle of the screen, in pixels from the bottom left.
    struct ScreenBox {
        glm::vec2 min{};
        glm::vec2 max{};

        glm::vec2 centre() const { return (min + max) / 2.0F; }
        /// Whether the two share more than a pixel's width of area.
        bool overlaps(const ScreenBox& other) const {
            return glm::all(glm::lessThan(glm::max(min, other.min) + 1.0F, glm::min(max, other.max)));
        }
        bool contains(const ScreenBox& inner) const {
            return glm::all(glm::lessThanEqual(min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, max));
        }
        ScreenBox joined(const ScreenBox& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    };
    /// The screen rectangle that an element is drawn in: the bounds of its four corners, scale and turn included.
    ScreenBox drawnBox(const engine::Object& element) const {
        ScreenBox box{screenPoint(element, {0, 0}), screenPoint(element, {0, 0})};
        for (const glm::vec2 corner : {glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
            const glm::vec2 at = screenPoint(element, corner);
            box = box.joined({at, at});
        }
        return box;
    }
    static std::string describe(const ScreenBox& box) {
        return "(" + std::to_string(static_cast<int>(box.min.x)) + ", " + std::to_string(static_cast<int>(box.min.y)) +
               ")-(" + std::to_string(static_cast<int>(box.max.x)) + ", " +
               std::to_string(static_cast<int>(box.max.y)) + ")";
    }
    /// The screen pixel of a point of the battlefield, through the main camera.
    static glm::vec2 screenPoint(const glm::vec3& world) {
        return glm::vec2(engine::Camera::main()->worldToScreen(world));
    }
    static glm::vec3 groundOf(const FixVector3& logic) { return {logic.x.toFloat(), 0, logic.z.toFloat()}; }

    /// Whether a pointer at `screen` reaches `element`: the topmost graphic there is within it.
    static bool reaches(glm::vec2 screen, const engine::Object& element) {
        const engine::UiGraphic* const hit = engine::service<engine::UiSystem>().raycast(screen);
        return hit != nullptr && hit->object().isWithin(element);
    }

    /// The colour of the pixel `screen` pixels from the bottom left of `image`, each channel 0 to 255.
    static glm::ivec4 pixelOf(const engine::Image& image, glm::ivec2 screen) {
        const int row = image.height - 1 - screen.y;
        if (screen.x < 0 || screen.x >= image.width || row < 0 || row >= image.height) {
            return {-1, -1, -1, -1};
        }
        const std::uint8_t* const at = &image.rgba[(static_cast<std::size_t>(row) * image.width + screen.x) * 4];
        return {at[0], at[1], at[2], at[3]};
    }

    /// The colour of the last frame at a screen pixel (from the bottom left).
    glm::u8vec4 pixelAt(glm::vec2 screen) const {
        const engine::Image picture = m_window->graphics()->readPixels();
        const glm::ivec2 at =
            glm::clamp(glm::ivec2(screen), glm::ivec2(0), glm::ivec2(picture.width, picture.height) - 1);
        const std::uint8_t* const pixel =
            &picture.rgba[4 * (static_cast<std::size_t>(picture.height - 1 - at.y) * picture.width + at.x)];
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    /// Saves the last frame as build/test-pictures/`name`.png, to look at.
    void savePicture(const std::string& name) const {
        const std::filesystem::path folder = std::filesystem::path(KELVARRA_BINARY_DIR) / "test-pictures";
        std::filesystem::create_directories(folder);
        platform::savePng(m_window->graphics()->readPixels(), (folder / (name + ".png")).string());
    }

    // The pointer.

    void press(glm::vec2 at) {
        m_input->down(kPointer, at);
        frames();
    }
    void moveTo(glm::vec2 at) {
        m_input->move(kPointer, at);
        frames();
    }
    void release(glm::vec2 at) {
        m_input->up(kPointer, at);
        frames();
    }
    /// Presses and releases on the middle of `element`, which must be the topmost thing there.
    void click(const engine::Object& element) {
        const glm::vec2 at = screenPoint(element);
        const engine::UiGraphic* const hit = engine::service<engine::UiSystem>().raycast(at);
        ASSERT_TRUE(reaches(at, element))
            << element.name() << " is covered or takes no pointer at " << at.x << ", " << at.y << ": "
            << (hit != nullptr ? hit->object().name() : "nothing") << " takes it";
        press(at);
        release(at);
    }
    /// Clicks the shown button labelled `text`, once there is one.
    void click(std::string_view text) {
        ASSERT_TRUE(runUntil([&] { return button(text) != nullptr; }, 5)) << "no button reads " << text;
        click(*button(text));
    }
    /// Presses at `from`, moves in `steps` frames to `to` and releases there.
    void drag(glm::vec2 from, glm::vec2 to, int steps = 6) {
        press(from);
        for (int step = 1; step <= steps; ++step) {
            moveTo(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        }
        release(to);
    }

    // The battle.

    static BattleMediator* battle() {
        engine::Object* const found = battleCanvas();
        const BattleUI* const root = found != nullptr ? found->getComponent<BattleUI>() : nullptr;
        return root != nullptr && root->facade ? root->facade->m.get() : nullptr;
    }
    static PlayerLocal* local() {
        return GameData::g_connection != nullptr ? dynamic_cast<PlayerLocal*>(GameData::connection().m_player)
                                                 : nullptr;
    }
    /// Whether the battle runs under no load screen and takes the player's input.
    static bool battleUnderWay() {
        const BattleMediator* const mediator = battle();
        return mediator != nullptr && mediator->battleLogic != nullptr && local() != nullptr &&
               GameData::g_uGameLogicFrame > GameData::g_uGameStartFrame && canvas("LoadCanvas") == nullptr;
    }
    /// Waits for the battle to be under way and closes the help that its first battle of a kind shows.
    void awaitBattle(float seconds = 30) {
        ASSERT_TRUE(runUntil(battleUnderWay, seconds)) << "the battle does not get under way";
        closeHelp();
    }
    /// From the main screen to the shipped recording's fight, its help closed.
    void watchRecording() {
        ASSERT_TRUE(runUntil([] { return mainScreen() != nullptr; }));
        click("Watch a recorded battle");
        click("Watch");
        ASSERT_TRUE(
            runUntil([] { return battle() != nullptr && GameData::g_uGameLogicFrame > GameData::g_uGameStartFrame; }));
        closeHelp();
    }
    /// The help that the first battle of a kind shows over the battle screen goes with its button.
    void closeHelp() {
        if (shown("Canvas", "pnlHelpTop") != nullptr) {
            click("Got it");
            EXPECT_EQ(shown("Canvas", "pnlHelpTop"), nullptr);
            EXPECT_EQ(shown("Canvas", "pnlHelp"), nullptr);
        }
    }

    /// The slots of the local hand.
    static std::vector<BattleCardUI*> slots() {
        std::vector<BattleCardUI*> found;
        for (const auto& slot : local()->m_cardUiList) {
            if (slot) {
                found.push_back(slot.get());
            }
        }
        return found;
    }
    /// The screen point of the local hero, offset by `ground` on the battlefield.
    static glm::vec2 nearHero(glm::vec3 ground = {}) {
        return screenPoint(groundOf(local()->m_hero->m_fixv3LogicPosition) + ground);
    }

    /// Steers the local hero with the stick toward `target` on the ground until `arrived` holds, for at most `seconds`:
    /// the finger goes down on the stick's area and leans toward the target as the screen shows it, and lets the stick
    /// stand once the hero is there.
    bool walkHeroTo(glm::vec3 target, const std::function<bool()>& arrived, float seconds = 20) {
        target.y = 0;
        engine::Object* const area = shown("Canvas", "BattleUI/Joystick(Clone)");
        if (area == nullptr) {
            ADD_FAILURE() << "the battle has no stick";
            return false;
        }
        const glm::vec2 base = screenPoint(*area, {0.4F, 0.4F});
        EXPECT_TRUE(reaches(base, *area));
        press(base);
        const bool reached = runUntil(
            [&] {
                if (arrived()) {
                    return true;
                }
                const glm::vec3 hero = groundOf(local()->m_hero->m_fixv3LogicPosition);
                const glm::vec2 toward = screenPoint(target) - screenPoint(hero);
                const bool there = glm::length(glm::vec2(hero.x - target.x, hero.z - target.z)) < kStandStill;
                m_input->move(kPointer,
                              there || glm::length(toward) == 0 ? base : base + glm::normalize(toward) * kLean);
                return false;
            },
            seconds);
        release(base);
        return reached;
    }

    /// The window's size in pixels.
    glm::ivec2 m_size;
    /// The length of the frames that `frame` steps, `kFrame` unless a test sets another.
    float m_frameLength = kFrame;
    /// What a test that watches every frame looks at after each, the frames of its clicks included.
    std::function<void()> m_afterFrame;
    LogCapture m_log;
    TempFolder m_folder;
    engine::Engine m_engine{{KELVARRA_BINARY_DIR "/kelvarra", m_folder / "data"}};
    std::unique_ptr<platform::Window> m_window;
    std::shared_ptr<engine::ScriptedInputDevice> m_input = std::make_shared<engine::ScriptedInputDevice>();
};

/// The client played on a window of the size that the test is instantiated with.
class PlayedAtSize : public PlayedApp, public testing::WithParamInterface<glm::ivec2> {
protected:
    PlayedAtSize() : PlayedApp(GetParam()) {}

public:
    static std::string sizeName(const testing::TestParamInfo<glm::ivec2>& size) {
        return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
    }
};

} // namespace kelvarra::test
