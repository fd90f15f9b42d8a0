/*
 * Checks the app's UI components on a test engine: the canvas aspect rule, images stretched across
 * the screen, an icon and label centred as a pair, canvases loaded from packages, and clicks
 * passed to the audio manager. Components act as soon as they are added, so a test sets the screen
 * size and the scaler first. Where a field can be filled only after adding, the test calls
 * OnCreate again by hand. A failure inside a component surfaces as a logged error, which the tests
 * count.
 */
#include "app/AudioManager.h"
#include "app/ui/AppUiTypes.h"
#include "app/ui/BtnIconTextChange.h"
#include "app/ui/ButtonView.h"
#include "app/ui/CanvasAspect.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/Package.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/ui/FakeDevices.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Object.h"
#include "support/EngineTest.h"

namespace kelvarra {
namespace {

using engine::Object;
using engine::UiScaler;

class AppUiTest : public test::EngineTest {
protected:
    // Runs before the members of derived fixtures, which already add components, so the types, the
    // font and the UI system are in place by then.
    AppUiTest() {
        declareAppUiTypes();
        m_engine.provide<engine::FontDevice>(std::make_shared<test::BoxFont>());
        m_engine.service<engine::UiSystem>();
    }
    // The numbers that ImageFixedWidth takes from the first scaler outlive the engine, so without
    // this call the next test would start with them.
    ~AppUiTest() override { ImageFixedWidth::forget(); }

    void screen(glm::vec2 size) { m_engine.service<engine::Input>().setScreenSize(glm::ivec2(size)); }
    static Object& canvas(glm::vec2 reference, float match) {
        Object& object = Object::create("Canvas");
        object.addComponent<engine::UiRect>();
        object.addComponent<engine::UiCanvas>();
        UiScaler& scaler = object.addComponent<UiScaler>();
        scaler.referenceResolution = reference;
        scaler.matchWidthOrHeight = match;
        return object;
    }
};

// The rule's border lies just below 16:9: 1920x1080 is 1.778 and follows its height (1), while
// 1775x1000 is 1.775 and follows its width (0). Starting from 0.5 shows that both answers are
// written by the component.
TEST_F(AppUiTest, WideScreensFollowTheirHeightAndTheRestTheirWidth) {
    const std::pair<glm::vec2, float> cases[] = {
        {{1920, 1080}, 1}, {{2340, 1080}, 1}, {{1280, 800}, 0}, {{1024, 768}, 0}, {{1775, 1000}, 0}};
    for (const auto& [size, match] : cases) {
        screen(size);
        Object& object = canvas({1920, 1080}, 0.5F);
        object.addComponent<CanvasFixedWidth>();
        EXPECT_EQ(object.component<UiScaler>().matchWidthOrHeight, match) << size.x << "x" << size.y;
    }
    // Without a scaler the step fails, and the engine reports it.
    Object::create("bare").addComponent<CanvasFixedWidth>();
    EXPECT_EQ(m_log.errors().size(), 1U);
}

// With match 1 the scale is reference height / screen height * screen width / reference width,
// plus a margin of 0.002. Here that is 720 / 1080 * 1920 / 1280 = 1, so 1.002.
TEST_F(AppUiTest, AnImageFillsTheScreenAcrossTheDirectionItsCanvasDoesNotFollow) {
    screen({1920, 1080});
    Object& first = canvas({1280, 720}, 1);
    Object& image = Object::create("image", &first);
    image.addComponent<ImageFixedWidth>();
    EXPECT_FLOAT_EQ(image.transform().localScale().x, 1.002F);
    EXPECT_EQ(image.transform().localScale().z, 1);

    // The first scaler's numbers hold for the process, whatever the next canvas says.
    screen({1280, 800});
    // By its own numbers this canvas would give about 1.113; the kept 1280x720 with match 1 gives
    // 0.902 instead.
    Object& second = canvas({1920, 1080}, 0);
    Object& later = Object::create("later", &second);
    later.addComponent<ImageFixedWidth>();
    EXPECT_FLOAT_EQ(later.transform().localScale().x, 720.0F / 800 * 1280 / 1280 + 0.002F);

    ImageFixedWidth::forget();
    // After forget() this scaler is read afresh. Match 0 turns the formula round: 1280 / 1280 *
    // 800 / 720 + 0.002 = 1.1131.
    Object& third = canvas({1280, 720}, 0);
    Object& fresh = Object::create("fresh", &third);
    fresh.addComponent<ImageFixedWidth>();
    EXPECT_NEAR(fresh.transform().localScale().x, 1.1131F, 1e-4);
}

// A reference width of 0 does not count as read, so the second canvas still supplies its own
// numbers and the image gets 1.002. Had the zero been kept, every later image would be scaled by
// it.
TEST_F(AppUiTest, AScalerWithNoReferenceWidthIsReadAgainByEachImage) {
    screen({1920, 1080});
    Object& empty = canvas({0, 720}, 1);
    Object::create("a", &empty).addComponent<ImageFixedWidth>();
    Object& real = canvas({1280, 720}, 1);
    Object& image = Object::create("b", &real);
    image.addComponent<ImageFixedWidth>();
    EXPECT_FLOAT_EQ(image.transform().localScale().x, 1.002F);
}

class IconTextTest : public AppUiTest {
protected:
    // The members below are initialised first, in their order of declaration, so m_pair is created
    // while its icon and label are still unset. That costs the one expected error, and checking it
    // here keeps it out of the tests' own counts.
    IconTextTest() {
        m_icon.addComponent<engine::UiRect>().size = {40, 40};
        m_label.addComponent<engine::UiRect>();
        m_text.fontSize = 20;
        m_pair.imgIcon = &m_icon.addComponent<engine::UiImage>();
        m_pair.lblVal = &m_text;
        // Added in code before its fields were set, its creation found no label.
        EXPECT_EQ(m_log.errors().size(), 1U);
    }
    Object& m_root = canvas({1920, 1080}, 0);
    Object& m_button = Object::create("button", &m_root);
    Object& m_icon = Object::create("icon", &m_button);
    Object& m_label = Object::create("label", &m_button);
    engine::UiText& m_text = m_label.addComponent<engine::UiText>();
    BtnIconTextChange& m_pair = m_button.addComponent<BtnIconTextChange>();
};

// At font size 20 each letter is 10 wide, so "abc" measures 30. With the icon's 40 and a gap of 4
// the pair is 74 wide and spans -37 to 37: the icon's centre is at -37 + 20 = -17, the label's at
// 37 - 15 = 22. An empty text leaves 44, which puts the icon at -22 + 20 = -2. The label's y of 7
// must survive, since only x is laid out.
TEST_F(IconTextTest, TheIconStandsLeftOfTheLabelAndThePairIsCentred) {
    m_pair.OnCreate(); // as a template, which sets the fields first, has it
    ASSERT_NE(m_label.getComponent<engine::UiSizeFitter>(), nullptr);
    EXPECT_TRUE(m_label.component<engine::UiSizeFitter>().horizontal);
    m_label.component<engine::UiRect>().position.y = 7;
    m_pair.updateIconText("abc");
    EXPECT_EQ(m_text.text, "abc");
    EXPECT_EQ(m_pair.totalLength(), 30);
    EXPECT_EQ(m_label.component<engine::UiRect>().position, glm::vec2(22, 7));
    EXPECT_EQ(m_icon.component<engine::UiRect>().position.x, -17);
    m_pair.updateIconText("");
    EXPECT_EQ(m_pair.totalLength(), 0);
    EXPECT_EQ(m_icon.component<engine::UiRect>().position.x, -2);
}

// OnCreate adds a fitter only where the label has none, so horizontal stays off here and no second
// fitter appears.
TEST_F(IconTextTest, AFitterOfTheLabelsOwnIsLeftAsItWas) {
    engine::UiSizeFitter& fitter = m_label.addComponent<engine::UiSizeFitter>();
    fitter.vertical = true;
    m_pair.OnCreate();
    EXPECT_FALSE(fitter.horizontal);
    EXPECT_EQ(m_label.getComponents<engine::UiSizeFitter>().size(), 1U);
}

TEST_F(AppUiTest, ACanvasTemplateComesUnderItsHostNamedCanvasAndTakesTheAspectRule) {
    engine::files::write(m_installed + "/StreamingAssets", engine::Manifest({}).encode());
    // The field's "Battle" becomes the file name "Battlecanvas.object". The package is stored
    // under the lower-case path, while its content carries the path as written.
    const std::string path = "Res/Prefabs/Canvas/Battlecanvas.object";
    const std::string json =
        R"({"components": {"UiRect": {}, "UiCanvas": {}, "UiScaler": {"matchWidthOrHeight": 0.5}}})";
    engine::files::write(m_installed + "/" + engine::lowerCase(path), engine::PackageContent{path, json}.encode());
    screen({2340, 1080});
    Object& host = Object::create("host");
    host.transform().setPosition({5, 0, 0});
    host.addComponent<InstantCanvas>().Canvas = "Battle";
    // Added in code, its field was empty at creation; a template sets it first, as here.
    EXPECT_FALSE(m_log.errors().empty());
    host.component<InstantCanvas>().OnCreate();
    Object* const made = host.find("Canvas");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->component<UiScaler>().matchWidthOrHeight, 1);
    // A screen canvas lies where the screen is, whatever its host's place in the world.
    EXPECT_EQ(made->component<engine::UiRect>().placement().at({0, 0}), glm::vec2(0));
    EXPECT_EQ(glm::vec2(made->transform().localPosition()), made->component<engine::UiRect>().placement().origin);
}

// The field is left unset and no package is written, so adding the component is enough to log the
// error; the host must be left without a half-made child.
TEST_F(AppUiTest, AMissingCanvasTemplateIsReportedAndNothingIsAttached) {
    Object& host = Object::create("host");
    InstantCanvas& instant = host.addComponent<InstantCanvas>();
    static_cast<void>(instant);
    EXPECT_TRUE(host.children().empty());
    EXPECT_FALSE(m_log.errors().empty());
}

TEST_F(AppUiTest, AButtonViewAsksTheAudioManagerAtEveryClickOfItsObject) {
    auto input = std::make_shared<engine::ScriptedInputDevice>();
    m_engine.provide<engine::InputDevice>(input);
    screen({1920, 1080});
    Object& button = Object::create("button", &canvas({1920, 1080}, 0.5F));
    button.addComponent<engine::UiRect>().size = {200, 100};
    button.addComponent<engine::UiImage>();
    engine::UiButton& own = button.addComponent<engine::UiButton>();
    own.interactable = false; // the sound follows the object's clicks, not the button's
    int clicks = 0;
    own.clicked.add([&] { ++clicks; });
    ButtonView& view = button.addComponent<ButtonView>();
    ASSERT_NE(view.trigger(), nullptr);
    // Adding the view has already hooked it up. Enabling it once more must not add a second relay,
    // or one click would be handled twice.
    view.OnEnable();
    EXPECT_EQ(button.getComponents<engine::UiEventRelay>().size(), 1U);
    // Pixel (960, 540) is the middle of the screen, inside the 200x100 button. Down and up are
    // queued together and take effect when the frames run.
    const auto tap = [&] {
        input->down(1, {960, 540});
        input->up(1, {960, 540});
        runFrames();
    };
    // Without a manager the click fails as a null reference, and the engine reports it.
    tap();
    EXPECT_EQ(m_log.errors().size(), 1U);
    Object::create("Audio").addComponent<AudioManager>().setEffectOn(false);
    // Reading the errors above also emptied the log, so an empty list now means that this tap
    // found its manager.
    tap();
    EXPECT_TRUE(m_log.errors().empty());
    EXPECT_EQ(clicks, 0);
    AudioManager::Am = nullptr;
}

} // namespace
} // namespace kelvarra
