/*
 * Drives prefabs, movie scenes and host classes on an offscreen screen, partly through script text
 * and partly through direct calls from C++. Where a test uses scripts, it hands C++ objects over
 * as script globals, runs a chunk in the fixture's own domain, and then reads the object tree or
 * the chunk's return value. Nothing moves by itself: time passes in the frames a test runs, so the
 * number and length of those frames decide what has happened by the time of a check. Pictures are
 * saved along the way for looking at, while the expectations read the components themselves.
 */
#include "app/AudioManager.h"
#include "app/GameTypes.h"
#include "app/ScriptRegistrations.h"
#include "app/looks/StringUtils.h"
#include "app/services/AppDomain.h"
#include "app/services/SimpleLoader.h"
#include "app/views/AdventureTowerView.h"
#include "battle/ConfigDataUtils.h"
#include "engine/core/Files.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/reflect/Convert.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonVisual.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSkeleton.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "platform/sdl/SdlFonts.h"
#include "support/ScreenTest.h"
#include "view/ViewStage.h"
#include "view/skeleton/SkeletalAnimUtils.h"

#include <nlohmann/json.hpp>

namespace kelvarra::test {
namespace {

/// The packed content on an offscreen screen, with the default scripts in a domain of their own.
class ScriptLayerScreen : public ScreenTest {
protected:
    // The base set-up comes before the steps that use the engine and create objects. The host's
    // classes are registered before the script assembly is loaded, so they are already there for
    // anything the scripts do while loading. A script file that cannot be read ends the set-up
    // with an exception from value(), rather than leaving a test to run against an empty domain.
    void SetUp() override {
        readPackedContent();
        ScreenTest::SetUp();
        m_engine.provide<engine::FontDevice>(std::make_shared<platform::SdlFonts>());
        declareGameTypes();
        installViews(m_engine);
        // The buttons click through it; the effects are off, as no sound card is there.
        engine::Object& audio = engine::Object::create("Audio");
        // Several tests load a whole scene after this set-up, and the audio object has to outlast
        // that change.
        audio.makePersistent();
        audio.addComponent<AudioManager>().setEffectOn(false);
        // The global points into this fixture, so it is good just as long as the fixture lives;
        // TearDown clears it.
        appdomain = &m_domain;
        registerScriptHost(m_domain);
        m_domain.loadAssembly(engine::files::read(m_installed + "/hotfix/HotFix_Common.dll").value());
    }
    // The global domain stays set while the base class takes its things down, as scripts may still
    // be reached from there. It is cleared afterwards, since m_domain dies with the fixture and
    // the next test brings another one.
    void TearDown() override {
        ScreenTest::TearDown();
        appdomain = nullptr;
    }

    /// A screen canvas behind everything, showing the picture at `picture`.
    static engine::Object& backdrop(const std::string& picture) {
        engine::Object& canvas = *SimpleLoader::InstantiateObject("Prefabs/UI/ScreenCanvas");
        canvas.setName("Backdrop");
        engine::Object& image = engine::Object::create("image", &canvas);
        auto& rect = image.addComponent<engine::UiRect>();
        // Anchors in opposite corners with no size of its own stretch the picture over the whole
        // canvas, whatever the screen measures.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.size = {0, 0};
        image.addComponent<engine::UiImage>().picture = SimpleLoader::LoadSprite(picture, ".png");
        return canvas;
    }

    /// The screen point of the middle of an element.
    glm::vec2 screenOf(engine::Object& element) const {
        // Placements are in interface units on a canvas 1080 high, so the height alone gives the
        // scale. On a screen 720 high, the unit point (960, 540) becomes the pixel (640, 360).
        return element.component<engine::UiRect>().placement().at({0.5F, 0.5F}) * (static_cast<float>(m_size.y) / 1080);
    }
    // Press and release go to the same point with a frame after each, so the interface handles
    // them as two separate events. The point is taken once, before the press, so an element that
    // moves when pressed is still released where it was.
    void click(engine::Object& element) {
        const glm::vec2 at = screenOf(element);
        feed(engine::PointerEvent{engine::PointerEvent::Kind::Down, 1, at});
        runFrames(1, 1.0F / 60);
        feed(engine::PointerEvent{engine::PointerEvent::Kind::Up, 1, at});
        runFrames(1, 1.0F / 60);
    }

    /// The object at `path` from a root, active or not.
    static engine::Object* findInactive(std::string_view path) {
        // For "King/Spell" this is "King", and the rest is looked up below that root. Without a
        // slash, find gives npos, substr keeps the whole path, and the root itself is the answer.
        // The first root of that name decides: a later one with the same name is not tried, and no
        // such root gives null.
        const std::string_view first = path.substr(0, path.find('/'));
        for (engine::Object* root : engine::world().roots()) {
            if (root->name() == first) {
                return first.size() == path.size() ? root : root->find(path.substr(first.size() + 1));
            }
        }
        return nullptr;
    }

    // Built anew for each test, so globals such as tower0 or url do not carry over from one test
    // to another.
    engine::script::ScriptDomain m_domain;
};

TEST_F(ScriptLayerScreen, TheRewardScreenShowsTheRequestedRewardsOverTheCurrentSceneAndCallsBackWhenClosed) {
    backdrop("Images/ui/backdrop");
    EXPECT_TRUE(*m_domain
                     .run(R"(closed = false
                        return GetItemManager.Instance:show({
                            {id = 1, count = 500, name = "Gold"}, {id = 2, count = 20, name = "Gems"},
                            {id = 3001, count = 1, name = "King Aldric"}, {id = 3, count = 3, name = "Energy"}},
                            function() closed = true end))")
                     .flag());
    engine::Object* canvas = nullptr;
    // The canvas may take some frames to come up; the wait ends as soon as it is found and gives
    // up after 20.
    for (int i = 0; i < 20 && canvas == nullptr; ++i) {
        runFrames(1, 1.0F / 60);
        canvas = engine::world().find("GetItemCanvas");
    }
    ASSERT_NE(canvas, nullptr);
    runFrames(10, 1.0F / 60);
    savePicture("get-item-scene");
    ASSERT_NE(engine::world().find("Backdrop"), nullptr) << "opened on top of what was there";

    engine::Object& items = canvas->at("Panel/items");
    // Four rewards were asked for, so the fifth cell has to be hidden.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(items.at("item" + std::to_string(i)).active(), i <= 4) << i;
    }
    // The icon follows the reward's id, 3001, and not its place in the list.
    EXPECT_EQ(items.at("item3/imgIcon").component<engine::UiImage>().picture, "Res/image/items/3001.png");
    EXPECT_EQ(items.at("item1/lblCount").component<engine::UiText>().text, "×500");
    // Four cells, centred.
    EXPECT_EQ(items.at("item1").component<engine::UiRect>().position.x, -270);
    // With even spacing the four cells sit at -270, -90, 90 and 270, which is 180 apart.
    EXPECT_EQ(items.at("item4").component<engine::UiRect>().position.x, 270);

    click(canvas->at("Panel/btnOk"));
    runFrames(2, 1.0F / 60);
    EXPECT_TRUE(*m_domain.run("return closed").flag());
    EXPECT_EQ(engine::world().find("GetItemCanvas"), nullptr);
}

TEST_F(ScriptLayerScreen, ATowerNodeShowsItsNameAnimationSkinHeadAndRewardCard) {
    engine::Object& canvas = backdrop("UI/Adventure/map");
    std::vector<engine::Object*> towers;
    for (int i = 0; i < 3; ++i) {
        engine::Object& tower = *SimpleLoader::InstantiateObject("Prefabs/Adventure/towerNode");
        tower.setParent(&canvas);
        // The nodes land at (-560, -200), (0, -90) and (560, -200), far enough apart to be told
        // from one another in the saved picture.
        tower.component<engine::UiRect>().position = {-560.0F + 560 * i, -200.0F + 110 * (i % 2)};
        towers.push_back(&tower);
    }
    auto view = [&](int i) -> AdventureTowerView& { return towers[i]->component<AdventureTowerView>(); };
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(view(i).skeletonGraphic) << "the tower's figure";
        EXPECT_EQ(view(i).skeletonGraphic->state().current(0)->animation->name, "0");
        EXPECT_EQ(view(i).skeletonGraphic->state().skin()->name, "red");
        // Scripts get the live view under tower0 to tower2, so what they set below lands on these
        // very components.
        m_domain.setGlobal("tower" + std::to_string(i), engine::toValue(&view(i)));
    }

    // Setting properties does not touch the figure at once. The view gathers them and applies them
    // in a later frame, when both a name and an animation have been given; until then the old skin
    // and the empty label stay.
    m_domain.run(R"(tower1.Skin = "blue")");
    runFrames(2, 1.0F / 60);
    EXPECT_EQ(view(1).skeletonGraphic->state().skin()->name, "red") << "a skin alone waits for a name or animation";
    m_domain.run(R"(
        tower1.Name = "Frost Keep")");
    runFrames(1, 1.0F / 60);
    EXPECT_TRUE(view(1).m_bDirty) << "waits for an animation";
    EXPECT_EQ(view(1).lblName->text, "");
    // The animation completes tower1, so the next frame applies it together with the skin and name
    // set earlier. The other two towers get all they need in this one chunk.
    m_domain.run(R"(
        tower1.Animation = "1"
        tower1:showHead(true, 1, 1)
        tower2.Skin = "gray"
        tower2.Name = "Ember Hold"
        tower2.Animation = "2"
        tower2:ShowRewardCard(true, 3001)
        tower0.Name = "Old Mill"
        tower0.Animation = "0")");
    runFrames(1, 1.0F / 60);
    EXPECT_FALSE(view(1).m_bDirty);
    EXPECT_EQ(view(1).lblName->text, "Frost Keep");
    EXPECT_EQ(view(1).skeletonGraphic->state().skin()->name, "blue");
    EXPECT_EQ(view(1).skeletonGraphic->state().current(0)->animation->name, "1");
    EXPECT_TRUE(view(1).skeletonGraphic->state().current(0)->loop);
    EXPECT_EQ(view(2).skeletonGraphic->state().skin()->name, "gray");

    engine::Object& head = towers[1]->at("imgHead");
    EXPECT_TRUE(head.active());
    EXPECT_EQ(head.component<engine::UiImage>().picture, "Res/image/playerHead/1.png");
    EXPECT_EQ(head.at("imgFrame").component<engine::UiImage>().picture, "Res/image/playerFrame/frame_1.png");
    EXPECT_FALSE(towers[2]->at("imgHead").active());
    EXPECT_TRUE(towers[2]->at("imgRewardCard").active());
    EXPECT_EQ(towers[2]->at("imgRewardCard/imgCard/imgItem").component<engine::UiImage>().picture,
              "Res/image/items/3001.png");

    // The flourishes keep 12 units from the ends of the name.
    for (int i = 0; i < 3; ++i) {
        const int length = StringUtils::getTotalLength(*view(i).lblName);
        // Keeps the position checks below from passing on a name that was never measured.
        EXPECT_GT(length, 60);
        const float x = view(i).lblName->rect().position.x;
        // The length is halved as an integer, and the exact comparison depends on that. A name 85
        // long gives 42 + 12, so the flourishes stand 54 to either side of the label's x.
        EXPECT_EQ(towers[i]->at("imgText1").component<engine::UiRect>().position,
                  glm::vec2(x - static_cast<float>(length / 2 + 12), -26));
        EXPECT_EQ(towers[i]->at("imgText2").component<engine::UiRect>().position,
                  glm::vec2(x + static_cast<float>(length / 2 + 12), -26));
    }
    // No frame runs before the check: hiding the head takes effect within the call, unlike the
    // name, skin and animation.
    m_domain.run(R"(tower1:showHead(false, 1, 1))");
    EXPECT_FALSE(head.active());
    m_domain.run(R"(tower1:showHead(true, 2, 1))");
    runFrames(30, 1.0F / 60);
    savePicture("adventure-towers");
}

/// A shot of the start movie: its unit, its action and the effect that follows.
struct Shot {
    // Also names the saved picture and the test case, so it must be unique among the shots and
    // hold just letters, digits and underscores.
    const char* scene;
    const char* unit;
    const char* action;
    const char* effect; ///< an emitter that starts to play, or a figure that appears
};

class StartMovieShot : public ScriptLayerScreen, public testing::WithParamInterface<Shot> {};

TEST_P(StartMovieShot, TheUnitActsAfterASecondAndItsEffectFollowsHalfASecondLater) {
    const Shot& shot = GetParam();
    SimpleLoader::LoadScene(shot.scene);
    runFrames(1, 0.0F);
    engine::Object& unitObject = *engine::world().find(shot.unit);
    auto& unit = unitObject.component<engine::SkeletonVisual>();
    // The effect may be a figure that is still switched off, so it is looked up through the roots
    // whether active or not.
    engine::Object* const effect = findInactive(shot.effect);
    ASSERT_NE(effect, nullptr);
    const auto effectStarted = [&] {
        auto* const emitter = effect->getComponent<engine::ParticleEmitter>();
        return emitter != nullptr ? emitter->playing() : effect->activeInHierarchy();
    };
    const auto playing = [&] { return unit.state().current(0)->animation->name; };

    float time = 0;
    // Goes on in steps of 0.02 s from wherever the last call stopped. The margin of half a step
    // keeps rounding in the summed time from adding or dropping a frame: reaching 0.98 from 0
    // takes 49 frames.
    const auto runUntil = [&](float until) {
        for (; time + 0.01F < until; time += 0.02F) {
            runFrames(1, 0.02F);
        }
    };
    // The checks sit one step to either side of each moment: 0.98 and 1.02 around the action at 1
    // s, 1.48 and 1.52 around the effect at 1.5 s.
    runUntil(0.98F);
    EXPECT_EQ(playing(), "stand");
    EXPECT_FALSE(effectStarted());
    runUntil(1.02F);
    EXPECT_EQ(playing(), shot.action);
    EXPECT_FALSE(unit.state().current(0)->loop);
    runUntil(1.48F);
    EXPECT_FALSE(effectStarted());
    runUntil(1.52F);
    EXPECT_TRUE(effectStarted());
    runUntil(1.8F);
    savePicture(std::string("movie-") + shot.scene);
    // The duration must be read while the action is still the current animation, so this relies on
    // it lasting beyond 1.8 s. The action began at 1 s: one of 1.2 s ends at 2.2, and the figure
    // is checked at 2.3.
    const float ends = 1 + unit.state().current(0)->animation->duration;
    runUntil(ends + 0.1F);
    EXPECT_EQ(playing(), "stand") << "stands after the action";
    EXPECT_TRUE(unit.state().current(0)->loop);
}

INSTANTIATE_TEST_SUITE_P(Shots, StartMovieShot,
                         testing::Values(Shot{"StartMovie1", "King", "attack1", "King/Spell"},
                                         Shot{"StartMovie2", "Mage", "skill0", "Raider/Frost"},
                                         Shot{"StartMovie3", "Shaman", "skill1", "Pig"}),
                         [](const testing::TestParamInfo<Shot>& param) { return std::string(param.param.scene); });

TEST_F(ScriptLayerScreen, TheFirstShotPansTheCameraAlongTheFieldAtAnEvenPace) {
    SimpleLoader::LoadScene("StartMovie1");
    runFrames(1, 0.0F);
    engine::Transform& camera = engine::Camera::main()->object().transform();
    const glm::vec3 start = camera.position();
    // 375 frames of 0.02 s make 7.5 s, half of a pan of 15 s, so at an even pace the camera is
    // midway between its start and 16.28.
    runFrames(375, 0.02F);
    EXPECT_NEAR(camera.position().x, (start.x + 16.28F) / 2, 0.05F);
    EXPECT_EQ(camera.position().y, start.y);
    EXPECT_EQ(camera.position().z, start.z);
    // Another 7.6 s brings the total to 15.1 s, a little past the end, which shows that the camera
    // stops at its goal and does not run on.
    runFrames(380, 0.02F);
    EXPECT_FLOAT_EQ(camera.position().x, 16.28F);
    savePicture("movie-StartMovie1-end");
}

TEST_F(ScriptLayerScreen, TheLastShotStandsTheHeroesUnderTheTitle) {
    SimpleLoader::LoadScene("StartMovie4");
    runFrames(60, 1.0F / 60);
    ASSERT_NE(engine::world().find("Director"), nullptr);
    EXPECT_EQ(engine::world().find("Mage")->component<engine::SkeletonVisual>().state().current(0)->animation->name,
              "stand");
    savePicture("movie-StartMovie4");
}

} // namespace
} // namespace kelvarra::test

namespace kelvarra::test {
namespace {

TEST_F(ScriptLayerScreen, ScriptsReachTheFiguresPicturesAndConfigurationOfTheHost) {
    engine::Object& node = engine::Object::create("node");
    m_domain.setGlobal("node", engine::toValue(&node));
    m_domain.run(R"(
        figure = SkeletalAnimUtils.AddToUI(node, "UIAnimation/", "Magic_tower")
        missing = SkeletalAnimUtils.AddToUI(node, "UIAnimation/", "nothing")
        picture = SimpleLoader.LoadSprite("Image/Items/2", ".png")
        noPicture = SimpleLoader.LoadSprite("image/items/none", ".png"))");
    // The script's value turns back into the same component that sits on the node, not a copy. The
    // failed request for a second figure on that node has left the first one in place.
    EXPECT_EQ(engine::fromValue<engine::UiSkeleton*>(m_domain.run("return figure")),
              node.getComponent<engine::UiSkeleton>());
    EXPECT_TRUE(node.component<engine::UiSkeleton>().hasState());
    EXPECT_TRUE(m_domain.run("return missing").isNil());
    EXPECT_EQ(*m_domain.run("return picture").text(), "Res/image/items/2.png");
    EXPECT_EQ(*m_domain.run("return noPicture").text(), "");

    ConfigDataUtils::Instance().setData(nlohmann::json::parse(
        R"({"fix_time": 0, "shop": {"open": 9, "items": [1, 2]}, "motd": "Welcome", "gold": 50})"));
    // Script lists count from 1, so items[2] is the second entry of [1, 2].
    EXPECT_EQ(*m_domain.run("return ConfigDataUtils.Instance:GetVal('shop').items[2]").integer(), 2);
    EXPECT_EQ(*m_domain.run("return ConfigDataUtils.Instance:GetVal('motd')").text(), "Welcome");
    EXPECT_EQ(*m_domain.run("return ConfigDataUtils.Instance:GetVal('gold')").integer(), 50);
    EXPECT_TRUE(m_domain.run("return ConfigDataUtils.Instance:GetVal('none')").isNil());
}

} // namespace
} // namespace kelvarra::test

namespace kelvarra::test {
namespace {

TEST_F(ScriptLayerScreen, APromptBoxGrowsToItsTextWithOrWithoutAPicture) {
    engine::Object& canvas = backdrop("Images/ui/backdrop");
    struct Case {
        const char* url;
        const char* text;
        glm::vec2 at;
    };
    const Case cases[] = {
        {"", "Saved.", {-420, 260}},
        {"", "Your deck is full: remove a card before you add another one to it.", {-420, 60}},
        {"image/items/2", "+20 gems", {420, 260}},
        {"image/items/3001", "King Aldric joins your cards, and leads your next battle at once.", {420, 60}},
    };
    std::vector<engine::Object*> boxes;
    for (const Case& c : cases) {
        // Passing the strings as globals spares quoting them inside the script source.
        m_domain.setGlobal("url", c.url);
        m_domain.setGlobal("text", c.text);
        m_domain.run("PromptData.Instance:setData({0, 0, 0}, text, url)");
        engine::Object& box = *SimpleLoader::InstantiateObject("Prefabs/UI/PromptBox");
        box.setParent(&canvas);
        box.component<engine::UiRect>().position = c.at;
        boxes.push_back(&box);
        // The boxes share one PromptData, which the next round overwrites. This frame lets the new
        // box take its text and picture before that happens.
        runFrames(1, 1.0F / 60);
    }
    runFrames(3, 1.0F / 60);
    savePicture("prompt-boxes");

    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        const bool pictured = std::string(cases[i].url) != "";
        engine::Object& box = boxes[i]->at("promptBg");
        const float textHeight = box.at("t_text").component<engine::UiRect>().size.y;
        EXPECT_GT(textHeight, 20);
        EXPECT_TRUE(box.active());
        EXPECT_EQ(box.at("t_img").active(), pictured);
        // The box is 20 higher than its text, but never under 65 with a picture. Text 24 high
        // gives 44 without a picture and 65 with one; text 50 high gives 70 either way.
        const float wanted = pictured ? std::max(65.0F, textHeight + 20) : textHeight + 20;
        EXPECT_EQ(box.component<engine::UiRect>().size.y, wanted);
    }
    // To pass 65, the text beside the picture has to be higher than 45; the shorter prompt stays
    // at or below that and gets the minimum.
    EXPECT_GT(boxes[3]->at("promptBg").component<engine::UiRect>().size.y, 65) << "two lines beside the picture";
    EXPECT_EQ(boxes[2]->at("promptBg").component<engine::UiRect>().size.y, 65) << "one line beside the picture";
}

} // namespace
} // namespace kelvarra::test

namespace kelvarra::test {
namespace {

TEST_F(ScriptLayerScreen, AnInterfaceFigureLoadedOverLaterFramesArrivesOnlyOnAnObjectThatStillLives) {
    engine::Object& kept = engine::Object::create("kept");
    engine::Object& gone = engine::Object::create("gone");
    std::vector<std::string> arrived;
    const auto note = [&](engine::UiSkeleton& figure) { arrived.push_back(figure.object().name()); };
    // Both requests name the kept object as their fourth argument, so the second one is dropped
    // because its target is gone and for no other reason.
    SkeletalAnimUtils::AddToUIAsync(kept, AdventureTowerView::kSkeletonFolder, AdventureTowerView::kSkeleton, &kept,
                                    note);
    SkeletalAnimUtils::AddToUIAsync(gone, AdventureTowerView::kSkeletonFolder, AdventureTowerView::kSkeleton, &kept,
                                    note);
    // Destroyed before any frame has run, while its figure is still on the way.
    gone.destroy();
    EXPECT_TRUE(arrived.empty()) << "not within the call";
    for (int i = 0; i < 10 && arrived.empty(); ++i) {
        runFrames(1, 1.0F / 60);
    }
    // The wait above ends at the first arrival; these further frames give a wrong second one the
    // time to show up.
    runFrames(5, 1.0F / 60);
    EXPECT_EQ(arrived, std::vector<std::string>{"kept"});
    EXPECT_TRUE(kept.component<engine::UiSkeleton>().hasState());
}

} // namespace
} // namespace kelvarra::test
