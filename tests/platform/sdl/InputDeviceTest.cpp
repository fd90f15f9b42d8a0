/*
 * Puts hand-made SDL events into SDL's queue and checks the engine events that SdlInput::poll
 * makes of them. The queue serves the whole process, so each test starts by emptying it. SDL
 * counts y from the top and the engine from the bottom of the 720 pixel window, so a mouse at y 50
 * arrives at 670. One test feeds the pointer from a file of text lines instead.
 */
#include "platform/sdl/PointerFeed.h"
#include "platform/sdl/SdlInput.h"
#include "support/ScreenTest.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

namespace kelvarra::test {
namespace {

using engine::InputEvent;
using engine::Key;
using engine::PointerEvent;
using Kind = engine::PointerEvent::Kind;

class InputDeviceTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Opening the window can queue events of its own; taking them out first lets the tests
        // count exactly what they push.
        input().poll();
    }

    platform::SdlInput& input() { return *m_window->input(); }

    // SDL copies the event, so a local one will do. A result of 0 would mean that a filter dropped
    // it, and a negative one an error.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    static void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, and the type decides which member is read, so motion and button
        // events have to be filled in differently.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.x = x;
            event.button.y = y;
            event.button.button = button;
        }
        push(event);
    }

    // SDL gives finger positions as fractions of the window from 0 to 1, not in pixels.
    static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        push(event);
    }

    static void key(Uint32 type, SDL_Keycode code) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        push(event);
    }

    /// The pointer events among `events`, as (kind, pointer, x, y).
    static std::vector<std::tuple<Kind, int, float, float>> pointers(const std::vector<InputEvent>& events) {
        std::vector<std::tuple<Kind, int, float, float>> found;
        for (const InputEvent& event : events) {
            // Other kinds of event, hovering included, are passed over, so tests that care about
            // those look at the full list too.
            if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
                found.emplace_back(pointer->kind, pointer->pointer, pointer->position.x, pointer->position.y);
            }
        }
        return found;
    }
};

TEST_F(InputDeviceTest, TheMouseIsPointerZeroWhileItsLeftButtonIsHeldAndHoversOtherwise) {
    mouse(SDL_MOUSEMOTION, 10, 20);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEMOTION, 110, 60);
    mouse(SDL_MOUSEBUTTONUP, 120, 70);
    mouse(SDL_MOUSEMOTION, 130, 80);
    const std::vector<InputEvent> events = input().poll();
    // Six events went in and five come out: the right button gives none, and pressing it does not
    // disturb the drag of the left.
    ASSERT_THAT(events, testing::SizeIs(5));
    ASSERT_TRUE(std::holds_alternative<engine::HoverEvent>(events.front()));
    EXPECT_EQ(std::get<engine::HoverEvent>(events.front()).position, glm::vec2(10, 700));
    EXPECT_THAT(pointers(events), testing::ElementsAre(std::tuple{Kind::Down, 0, 100.0F, 670.0F},
                                                       std::tuple{Kind::Move, 0, 110.0F, 660.0F},
                                                       std::tuple{Kind::Up, 0, 120.0F, 650.0F}));
    // Once the button is up, movement is hovering again.
    EXPECT_TRUE(std::holds_alternative<engine::HoverEvent>(events.back()));
}

TEST_F(InputDeviceTest, AFeedOfPointerLinesArrivesAsTheMouseWithItsLeftButton) {
    const TempFolder folder;
    // Only three of these lines count. "right" is no pointer action here and the bare "move" lacks
    // its position; both are passed over, and the line after them still works.
    std::ofstream(folder / "feed") << "down 100 50\nmove 110 60\nright 1 2\nmove\nup 120 70\n";
    const platform::PointerFeed feed(folder / "feed");
    std::vector<std::tuple<Kind, int, float, float>> arrived;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The lines need not all be there at the first poll, so the test gathers them over several;
    // the deadline ends the wait if they never come.
    while (arrived.size() < 3 && std::chrono::steady_clock::now() < giveUp) {
        std::ranges::copy(pointers(input().poll()), std::back_inserter(arrived));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_THAT(arrived, testing::ElementsAre(std::tuple{Kind::Down, 0, 100.0F, 670.0F},
                                              std::tuple{Kind::Move, 0, 110.0F, 660.0F},
                                              std::tuple{Kind::Up, 0, 120.0F, 650.0F}));
    // A missing file is reported when the feed is made, not at a later poll.
    EXPECT_THROW(platform::PointerFeed(folder / "missing"), std::system_error);
}

TEST_F(InputDeviceTest, FingersAreFurtherPointersNumberedFromOneWhileTheyTouch) {
    finger(SDL_FINGERDOWN, 71, 0.5F, 0.25F);
    finger(SDL_FINGERDOWN, 72, 0.25F, 0.5F);
    finger(SDL_FINGERMOTION, 71, 0.5F, 0.5F);
    finger(SDL_FINGERUP, 71, 0.5F, 0.5F);
    finger(SDL_FINGERDOWN, 73, 1, 1);
    finger(SDL_FINGERMOTION, 99, 0, 0);
    // Finger 71 becomes pointer 1 and 72 pointer 2. Lifting 71 frees number 1, which 73 then gets
    // while 72 still holds 2. Finger 99 never touched down, so its motion gives nothing. Positions
    // scale to the window: (0.5, 0.25) is 640 across and 540 up, and y = 1 is the bottom row, 0.
    EXPECT_THAT(pointers(input().poll()),
                testing::ElementsAre(std::tuple{Kind::Down, 1, 640.0F, 540.0F},
                                     std::tuple{Kind::Down, 2, 320.0F, 360.0F},
                                     std::tuple{Kind::Move, 1, 640.0F, 360.0F}, std::tuple{Kind::Up, 1, 640.0F, 360.0F},
                                     std::tuple{Kind::Down, 1, 1280.0F, 0.0F}));
}

TEST_F(InputDeviceTest, KeysTextWheelResizeAndQuitArriveInOrder) {
    key(SDL_KEYDOWN, SDLK_a);
    key(SDL_KEYUP, SDLK_LEFT);
    key(SDL_KEYDOWN, SDLK_F7);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // One character of three bytes in UTF-8, which has to arrive whole.
    std::strcpy(text.text.text, "\xe4\xbd\xa0");
    push(text);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise field is set, so an amount read from the whole-number field would come out
    // as 0.
    wheel.wheel.preciseY = -1.5F;
    push(wheel);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // The event carries no size of its own, so the 1280 by 720 expected below has to come from the
    // window.
    push(resized);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    const std::vector<InputEvent> events = input().poll();
    // Seven events went in; F7 has no counterpart among the engine's keys and is left out without
    // shifting the order of the rest.
    ASSERT_THAT(events, testing::SizeIs(6));
    // Letter keys have their character code as value, while keys such as the left arrow have
    // names.
    EXPECT_EQ(std::get<engine::KeyEvent>(events[0]).key, static_cast<Key>('a'));
    EXPECT_TRUE(std::get<engine::KeyEvent>(events[0]).down);
    EXPECT_EQ(std::get<engine::KeyEvent>(events[1]).key, Key::Left);
    EXPECT_FALSE(std::get<engine::KeyEvent>(events[1]).down);
    EXPECT_EQ(std::get<engine::TextEvent>(events[2]).text, "\xe4\xbd\xa0");
    EXPECT_FLOAT_EQ(std::get<engine::WheelEvent>(events[3]).amount, -1.5F);
    EXPECT_EQ(std::get<engine::ResizeEvent>(events[4]).size, glm::ivec2(1280, 720)) << "the drawable size, in pixels";
    EXPECT_TRUE(std::holds_alternative<engine::QuitEvent>(events[5]));
}

} // namespace
} // namespace kelvarra::test
