/*
 * Drives the interface with scripted mouse and touch input and checks which object receives which
 * pointer events. Input calls on m_input are followed by runFrames before anything is checked, and
 * the results are read from recorders, relay callbacks, click counters or image tints. What no
 * interface element takes falls to a recorder in the world. Coordinates are screen pixels: an
 * image anchored at {0.5, 0.5} without offset is centred on {960, 540}.
 */
#include "UiFixture.h"
#include "engine/reflect/Type.h"
#include "engine/ui/UiControls.h"

namespace kelvarra::engine {
namespace {

using testing::ElementsAre;

/// Notes the pointer events that reach its object: all kinds, or those it is told.
class Recorder final : public Component, public PointerHandler {
public:
    // An empty list means every kind. A kind that is refused here can be offered to an object
    // further up the hierarchy.
    bool handles(PointerEventKind kind) const override { return only.empty() || std::ranges::count(only, kind) > 0; }
    void onPointer(PointerEventKind kind, const PointerData& data) override {
        kinds.push_back(kind);
        last = data;
    }
    std::vector<PointerEventKind> only;
    std::vector<PointerEventKind> kinds;
    // Holds the newest event only, while kinds grows until the test ends. Tests that tap twice
    // therefore compare running totals.
    PointerData last;
};

class WorldRecorder final : public Component, public WorldPointerHandler {
public:
    void onPointer(PointerEventKind kind, const PointerData& data) override {
        kinds.push_back(kind);
        last = data;
    }
    std::vector<PointerEventKind> kinds;
    PointerData last;
};

// Takes its object out of hit testing while refuse is set. It starts set, so that adding the
// component is enough to let hits pass through.
class Refusing final : public Component, public UiRaycastFilter {
public:
    bool acceptsHit(glm::vec2 /*screen*/) const override { return !refuse; }
    bool refuse = true;
};

using K = PointerEventKind;

// Puts a recorder outside the canvas, so that each test can tell what reached the world. m_field
// is initialised from m_world and must stay declared after it.
class UiPointerTest : public test::UiFixture {
protected:
    Object& m_world = Object::create("Battlefield");
    WorldRecorder& m_field = m_world.addComponent<WorldRecorder>();
};

TEST_F(UiPointerTest, AButtonClicksWhenPressedAndReleasedOverIt) {
    Object& ok = image(m_canvas, "ok", {0.5F, 0.5F}, {}, {200, 100});
    UiButton& button = ok.addComponent<UiButton>();
    int clicks = 0;
    button.clicked.add([&] { ++clicks; });
    UiImage& look = ok.component<UiImage>();

    // The button spans 860 to 1060 across and 490 to 590 down, so {965, 545} is still over it and
    // {1500, 540} is not.
    m_input.hover({960, 540});
    runFrames();
    EXPECT_EQ(look.stateTint, UiButton::kHovered);
    m_input.down(0, {960, 540});
    runFrames();
    EXPECT_EQ(look.stateTint, UiButton::kPressed);
    m_input.up(0, {965, 545});
    runFrames();
    EXPECT_EQ(clicks, 1);

    // Pressed over it, released beside it: no click.
    m_input.down(0, {960, 540});
    runFrames();
    m_input.move(0, {1500, 540});
    runFrames();
    // The pressed tint goes as soon as the pointer leaves, before the release.
    EXPECT_EQ(look.stateTint, Color::white());
    m_input.up(0, {1500, 540});
    runFrames();
    EXPECT_EQ(clicks, 1);
    m_input.hover({1500, 540});
    runFrames();
    EXPECT_EQ(look.stateTint, Color::white());

    // A disabled button still takes the tap: it gives no click, but the world does not get the
    // event either.
    button.interactable = false;
    tap(0, {960, 540});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(look.stateTint, UiButton::kDisabled);
    EXPECT_TRUE(m_field.kinds.empty()); // what the interface took never reached the world
}

TEST_F(UiPointerTest, TheTopmostTargetTakesTheEventAndTheRestFallToTheWorld) {
    Object& back = image(m_canvas, "back", {0.5F, 0.5F}, {}, {400, 400});
    Recorder& behind = back.addComponent<Recorder>();
    // Without Enter and Exit the lists hold just the three kinds of a tap, so whole sequences can
    // be compared.
    behind.only = {K::Down, K::Up, K::Click};
    Object& front = image(m_canvas, "front", {0.5F, 0.5F}, {100, 0}, {100, 100});
    Recorder& over = front.addComponent<Recorder>();
    over.only = behind.only;
    // A text over both is not hit, nor is an image told not to be.
    element(m_canvas, "caption", {0.5F, 0.5F}, {}, {1000, 1000}).addComponent<UiText>().text = "x";
    image(m_canvas, "glass", {0.5F, 0.5F}, {}, {1000, 1000}).component<UiImage>().raycastTarget = false;

    // The front image spans 1010 to 1110 across and the back one 760 to 1160. So x = 1060 lies
    // over both and x = 900 over the back one alone.
    tap(0, {1060, 540});
    EXPECT_THAT(over.kinds, ElementsAre(K::Down, K::Up, K::Click));
    EXPECT_TRUE(behind.kinds.empty());
    tap(0, {900, 540});
    EXPECT_THAT(behind.kinds, ElementsAre(K::Down, K::Up, K::Click));
    EXPECT_EQ(behind.last.hit, &back);

    // A filter sends the hit through to what lies beneath.
    Refusing& filter = front.addComponent<Refusing>();
    tap(0, {1060, 540});
    // Three events from the earlier tap and three from this one; the front recorder stays at three
    // to the end of the test.
    EXPECT_EQ(behind.kinds.size(), 6U);
    filter.refuse = false;

    // Hits are listed topmost first. The caption and the glass cover this point too, yet neither
    // is listed.
    EXPECT_THAT(m_engine.service<UiSystem>().raycastAll({1060, 540}),
                ElementsAre(&front.component<UiImage>(), &back.component<UiImage>()));

    // The caption and the glass begin at x = 460, so this point is outside every element and the
    // hit is null.
    tap(0, {100, 100});
    EXPECT_THAT(m_field.kinds, ElementsAre(K::Down, K::Up, K::Click));
    EXPECT_EQ(m_field.last.hit, nullptr);
    EXPECT_EQ(over.kinds.size(), 3U);
}

TEST_F(UiPointerTest, EventsGoToTheNearestObjectUpwardThatHandlesThem) {
    Object& card = image(m_canvas, "card", {0.5F, 0.5F}, {}, {300, 300});
    UiEventRelay& relay = card.addComponent<UiEventRelay>();
    std::vector<K> seen;
    for (const K kind : {K::Click, K::DragBegin, K::Drag, K::DragEnd}) {
        relay.add(kind, [&seen, kind](const PointerData&) { seen.push_back(kind); });
    }
    Object& face = image(card, "face", {0.5F, 0.5F}, {}, {100, 100});
    Recorder& presses = face.addComponent<Recorder>();
    // The face is hit but declines Click, so that kind climbs to the card, while Down and Up stop
    // at the face. One tap is thus split between two objects.
    presses.only = {K::Down, K::Up};
    tap(1, {960, 540});
    EXPECT_THAT(seen, ElementsAre(K::Click));
    EXPECT_THAT(presses.kinds, ElementsAre(K::Down, K::Up));
}

TEST_F(UiPointerTest, ADragBeginsPastTheThresholdAndIsNoClick) {
    Object& card = image(m_canvas, "card", {0.5F, 0.5F}, {}, {300, 300});
    UiEventRelay& relay = card.addComponent<UiEventRelay>();
    std::vector<std::pair<K, glm::vec2>> seen;
    for (const K kind : {K::Down, K::Click, K::DragBegin, K::Drag, K::DragEnd}) {
        relay.add(kind, [&seen, kind](const PointerData& data) { seen.emplace_back(kind, data.delta); });
    }
    m_input.down(3, {960, 540});
    runFrames();
    m_input.move(3, {965, 540});
    runFrames();
    EXPECT_EQ(seen.size(), 1U); // five pixels: still a press
    m_input.move(3, {1000, 540});
    runFrames();
    m_input.move(3, {1400, 800}); // off the card, and still its drag
    runFrames();
    m_input.up(3, {1400, 800});
    runFrames();
    // Each delta is measured from the position before: 1000 - 965 = 35, then 1400 - 1000 = 400 and
    // 800 - 540 = 260. DragBegin and the first Drag come from the same move and carry the same
    // delta. The release is where the last move ended, so DragEnd has none.
    const std::vector<std::pair<K, glm::vec2>> expected = {
        {K::Down, {0, 0}}, {K::DragBegin, {35, 0}}, {K::Drag, {35, 0}}, {K::Drag, {400, 260}}, {K::DragEnd, {0, 0}}};
    EXPECT_EQ(seen, expected);
}

TEST_F(UiPointerTest, TheWorldDragsWhileAnotherFingerHoldsAButton) {
    // Anchored to a corner, the button is centred on {1770, 150} and spans 1670 to 1870 by 50 to
    // 250, which holds {1700, 200}.
    Object& fire = image(m_canvas, "fire", {1, 0}, {-150, 150}, {200, 200});
    int clicks = 0;
    fire.addComponent<UiButton>().clicked.add([&] { ++clicks; });
    m_input.down(1, {200, 500});
    m_input.down(2, {1700, 200});
    runFrames();
    EXPECT_TRUE(m_engine.service<UiSystem>().pointerOverInterface(2));
    EXPECT_FALSE(m_engine.service<UiSystem>().pointerOverInterface(1));
    m_input.move(1, {260, 520});
    runFrames();
    m_input.up(2, {1700, 200});
    // Lifting the finger 40 pixels further on counts as a move first, hence the second Drag before
    // Up and DragEnd. Both fingers lift in the same frame, and each keeps its own target.
    m_input.up(1, {300, 520});
    runFrames();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(m_field.kinds, ElementsAre(K::Down, K::DragBegin, K::Drag, K::Drag, K::Up, K::DragEnd));
    EXPECT_EQ(m_field.last.pointer, 1);
    EXPECT_EQ(m_field.last.pressPosition, glm::vec2(200, 500));
}

TEST_F(UiPointerTest, EnterAndExitFollowTheMouseAndTouches) {
    Object& tile = image(m_canvas, "tile", {0.5F, 0.5F}, {}, {100, 100});
    Recorder& seen = tile.addComponent<Recorder>();
    m_input.hover({960, 540});
    runFrames();
    // Moving within the tile must not give a second Enter.
    m_input.hover({961, 541});
    runFrames();
    m_input.hover({10, 10});
    runFrames();
    EXPECT_THAT(seen.kinds, ElementsAre(K::Enter, K::Exit));
    tap(4, {960, 540});
    // A touch has no hover, so its Enter comes just before Down and its Exit after Click, once the
    // finger is gone.
    EXPECT_THAT(seen.kinds, ElementsAre(K::Enter, K::Exit, K::Enter, K::Down, K::Up, K::Click, K::Exit));
}

TEST_F(UiPointerTest, ScriptsListenToControlsAndRelays) {
    Object& ok = image(m_canvas, "ok", {0.5F, 0.5F}, {}, {200, 100});
    UiButton& button = ok.addComponent<UiButton>();
    UiEventRelay& relay = ok.addComponent<UiEventRelay>();
    const Type* const buttonType = Type::named("UiButton");
    const Type* const relayType = Type::named("UiEventRelay");
    ASSERT_NE(buttonType, nullptr);
    ASSERT_NE(relayType, nullptr);
    int clicks = 0;
    std::vector<glm::vec2> downs;
    // Methods found by name take the object as their first argument. The value returned here
    // identifies the listener and is what removeListener needs below.
    const Value id = (*buttonType->findMethod("onClick"))(
        std::array{toValue(&button), toValue(std::function<void()>([&] { ++clicks; }))});
    (*relayType->findMethod("add"))(std::array{
        toValue(&relay), toValue(PointerEventKind::Down),
        toValue(std::function<void(PointerData)>([&](const PointerData& data) { downs.push_back(data.position); }))});
    tap(0, {960, 540});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(downs, ElementsAre(glm::vec2(960, 540)));
    (*buttonType->findMethod("removeListener"))(std::array{toValue(&button), id});
    tap(0, {960, 540});
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace kelvarra::engine
