/*
 * Runs small script snippets against the host bindings for two requests, the prompt box and the
 * reward list, and checks what the C++ side then holds and shows. The fixture points the global
 * appdomain at its own script domain and registers the host there, without starting the
 * application. Data flows from a script call into a request singleton, and from there into a view
 * or a newly opened scene. As the singletons outlive a single step, the order of the steps within
 * a test matters.
 */
#include "AppFixture.h"
#include "app/ScriptRegistrations.h"
#include "app/requests/GetItemManager.h"
#include "app/requests/PromptData.h"
#include "engine/reflect/Convert.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"

namespace kelvarra::test {
namespace {

/// A script domain with the host's bindings, as the scripts of the meta-game screens see them.
class ScriptLayerTest : public AppTest {
protected:
    ScriptLayerTest() {
        appdomain = &m_domain;
        registerScriptHost(m_domain);
    }
    // The global points at a member of this fixture, so it is cleared here, before that member is
    // destroyed and the pointer would dangle.
    ~ScriptLayerTest() override { appdomain = nullptr; }

    static long rootsNamed(const std::string& name) {
        return std::ranges::count(engine::world().roots(), name, &engine::Object::name);
    }

    engine::script::ScriptDomain m_domain;
};

/// A prompt box as its screen lays it out: a box with a text and a picture beside it.
engine::Object& makePromptBox() {
    engine::Object& root = engine::Object::create("prompt");
    engine::Object& box = engine::Object::create("promptBg", &root);
    box.addComponent<engine::UiRect>().size = {420, 100};
    engine::Object& text = engine::Object::create("t_text", &box);
    // The height of 0 stands for a text that has not been laid out yet, the state in which the
    // prompt must wait before it sizes its box.
    text.addComponent<engine::UiRect>().size = {100, 0};
    text.addComponent<engine::UiText>();
    engine::Object& picture = engine::Object::create("t_img", &box);
    picture.addComponent<engine::UiRect>();
    picture.addComponent<engine::UiImage>();
    return root;
}

TEST_F(ScriptLayerTest, APromptMovesItsTextAsideForAPictureAndGrowsOnceTheTextHasAHeight) {
    struct Case {
        const char* url;
        float textHeight;
        glm::vec2 textPlace; ///< x and width
        // The expected heights fit the text's height plus 20, with at least 65 when there is a
        // picture. Without one, 30 gives 50 and 10 gives 30; with one, 30 would give 50 and is
        // raised to 65, while 60 gives 80.
        float boxHeight;
    };
    for (const Case& c : {Case{"", 30, {205, 390}, 50}, Case{"Images/shadow", 30, {230, 300}, 65},
                          Case{"Images/shadow", 60, {230, 300}, 80}, Case{"", 10, {205, 390}, 30}}) {
        SCOPED_TRACE(std::string(c.url) + " " + std::to_string(c.textHeight));
        m_domain.setGlobal("url", c.url);
        // The data has to be set before the view is added, because the view takes its text,
        // picture and layout from the request as it is created. The script's table of three
        // numbers arrives as a vector.
        m_domain.run(R"(PromptData.Instance:setData({1, 2, 3}, "三张卡牌已加入牌组", url)
                        PromptData.Instance.bUpdate = true)");
        EXPECT_EQ(PromptData::Instance().point, glm::vec3(1, 2, 3));
        EXPECT_EQ(*m_domain.run("return PromptData.Instance.text").text(), "三张卡牌已加入牌组");

        engine::Object& root = makePromptBox();
        auto& view = root.addComponent<PromptView>();
        engine::Object& box = root.at("promptBg");
        auto& text = box.at("t_text").component<engine::UiText>();
        EXPECT_EQ(text.text, "三张卡牌已加入牌组");
        EXPECT_FALSE(box.active()) << "hidden until the next frame";
        EXPECT_EQ(box.at("t_img").active(), std::string(c.url) != "");
        EXPECT_EQ(glm::vec2(text.rect().position.x, text.rect().size.x), c.textPlace);

        runFrames(2);
        EXPECT_TRUE(box.active()) << "shown while the text has no height yet";
        EXPECT_TRUE(view.bshow);
        EXPECT_EQ(box.component<engine::UiRect>().size, glm::vec2(420, 100));

        // Sets by hand the height that a text layout would supply. The next frame then sizes the
        // box and clears bshow.
        text.rect().size.y = c.textHeight;
        runFrames(1);
        EXPECT_FALSE(view.bshow);
        EXPECT_EQ(box.component<engine::UiRect>().size, glm::vec2(420, c.boxHeight));
        // A second change of height must be ignored: the box is sized on the first non-zero height
        // and keeps that size.
        text.rect().size.y = 200;
        runFrames(1);
        EXPECT_EQ(box.component<engine::UiRect>().size.y, c.boxHeight) << "sized once";
        root.destroy();
        // Gives the removal a frame to take effect before the next case builds its own prompt.
        runFrames(1);
    }
    EXPECT_TRUE(PromptData::Instance().bUpdate) << "the scripts' flag is theirs alone";
}

TEST_F(ScriptLayerTest, TheRewardRequestKeepsItsListAndOpensTheRewardSceneOverTheCurrentOne) {
    installTemplate("scenes/GetItemScene.scene", R"({"objects": [{"name": "GetItemCanvas"}]})");
    engine::Object::create("MainCanvas");
    m_domain.run("called = {}");
    // Builds the script call as text, so a list is passed as Lua source such as "nil" or a table.
    // The callback it hands over adds the note to the script's called table.
    const auto show = [&](const std::string& list, const std::string& note) {
        return *m_domain
                    .run("return GetItemManager.Instance:show(" + list + ", function() table.insert(called, '" + note +
                         "') end)")
                    .flag();
    };
    // Runs the callback that is stored at the moment and returns all notes so far. A new word at
    // the end therefore proves that the latest request replaced the callback.
    const auto callBack = [&] {
        return *m_domain.run("GetItemManager.Instance.Callback() return table.concat(called, ' ')").text();
    };

    // No list has been given yet, so nil has nothing to fall back on: the request reports false
    // and opens no scene, but it still stores its callback.
    EXPECT_FALSE(show("nil", "first")) << "nothing to show yet";
    runFrames(3);
    EXPECT_EQ(rootsNamed("GetItemCanvas"), 0);
    EXPECT_EQ(callBack(), "first") << "the callback is kept even so";

    EXPECT_TRUE(show("{{id = 1001, count = 5}, {id = 2, count = 300}}", "second"));
    runFrames(3);
    EXPECT_EQ(rootsNamed("GetItemCanvas"), 1);
    EXPECT_EQ(rootsNamed("MainCanvas"), 1) << "opened on top";
    EXPECT_EQ(*m_domain.run("return GetItemManager.Instance.Showlist[2].count").integer(), 300);
    EXPECT_EQ(callBack(), "first second");

    // With a list stored, nil means reuse it. The scene opens a second time over the first, which
    // is why two roots of that name are counted.
    EXPECT_TRUE(show("nil", "third")) << "the last list again";
    runFrames(3);
    EXPECT_EQ(rootsNamed("GetItemCanvas"), 2);
    EXPECT_EQ(*m_domain.run("return GetItemManager.Instance.Showlist[1].id").integer(), 1001);
    EXPECT_EQ(callBack(), "first second third");

    // Scripts may also assign the list directly, without going through show and without opening a
    // scene.
    m_domain.run("GetItemManager.Instance.Showlist = {{id = 7, count = 1}}");
    EXPECT_EQ(*m_domain.run("return GetItemManager.Instance.Showlist[1].id").integer(), 7);
}

} // namespace
} // namespace kelvarra::test
