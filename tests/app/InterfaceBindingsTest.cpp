/*
 * Exercises the calls that interface scripts make on scene objects, tweens and launch options.
 * Objects are created in C++, handed to Lua functions through call(), and examined in C++
 * afterwards, so a test sees the real effect and not only what the script reports. Changes that
 * take time, such as a tween or the removal of children, need frames to run before they are
 * checked.
 */
#include "app/GameTypes.h"
#include "app/LaunchOptions.h"
#include "app/ScriptRegistrations.h"
#include "app/services/AppDomain.h"
#include "engine/core/Files.h"
#include "engine/reflect/Convert.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Object.h"
#include "engine/world/Transform.h"
#include "engine/world/World.h"
#include "support/EngineTest.h"

#include <glm/gtc/epsilon.hpp>

namespace kelvarra::test {
namespace {

using engine::Object;

/// What screens call of the scene tree, tweens and the command line, through the scripts.
class InterfaceBindingsTest : public EngineTest {
protected:
    InterfaceBindingsTest() {
        declareGameTypes();
        appdomain = &m_domain;
        registerScriptHost(m_domain);
    }
    ~InterfaceBindingsTest() override { appdomain = nullptr; }

    // Evaluating the name first gives the function itself, which is then called with C++ values.
    // This way objects can be passed as arguments without setting globals.
    engine::Value call(const std::string& function, std::initializer_list<engine::Value> arguments) {
        return m_domain.call(m_domain.run("return " + function), std::vector<engine::Value>(arguments));
    }

    engine::script::ScriptDomain m_domain;
};

TEST_F(InterfaceBindingsTest, ScriptsCopyAndArrangeObjectsBelowAParent) {
    Object& list = Object::create("list");
    Object& row = Object::create("row");
    // The copies take over the inactive state, which is why the script switches each one on.
    row.setActive(false);
    Object::create("label", &row).transform().setLocalPosition({1, 2, 3});
    list.transform().setPosition({100, 0, 0});
    m_domain.run(R"(
        function fill(list, row)
            for index = 1, 3 do
                local copy = row:Instantiate(list)
                copy.name = "row" .. index
                copy:SetActive(true)
            end
            list:GetChild(2):SetSiblingIndex(0)
            local loose = row:Instantiate(nil)
            loose:SetParent(list, false)
            return {list.childCount, list:GetChild(0).name, list:GetChild(1):Find("label").name}
        end
        function clear(list) list:DestroyChildren() end)");
    // The copies are row1, row2 and row3. Moving the child at index 2 to the front gives row3,
    // row1, row2, and the loose copy comes last, so the list has 4 children and the label is found
    // below row1.
    const engine::Value answers = call("fill", {engine::toValue(&list), engine::toValue(&row)}).expanded();
    ASSERT_EQ(answers.list()->size(), 3);
    EXPECT_EQ(*answers.list()->at(0).integer(), 4);
    EXPECT_EQ(*answers.list()->at(1).text(), "row3");
    EXPECT_EQ(*answers.list()->at(2).text(), "label");
    // Kept its local place below the list, not its place in the world.
    EXPECT_EQ(list.child(3).transform().localPosition(), glm::vec3(0));
    EXPECT_TRUE(list.child(0).active());

    call("clear", {engine::toValue(&list)});
    runFrames(1);
    EXPECT_TRUE(list.children().empty());
}

TEST_F(InterfaceBindingsTest, ATweenOfAScriptRunsWithItsEaseAndTellsItsEnd) {
    Object& badge = Object::create("badge");
    m_domain.run(R"(
        ended = false
        function pop(badge)
            badge.transform.localScale = {0.5, 0.5, 1}
            Tweens.Scale(badge.transform, {2, 2, 1}, 0.5):SetEase("OutBack"):OnComplete(function() ended = true end)
        end)");
    call("pop", {engine::toValue(&badge)});
    EXPECT_EQ(badge.transform().localScale(), glm::vec3(0.5F, 0.5F, 1));
    // 16 frames of 1/64 s are 0.25 s, half of the tween, so its end must not have been told yet.
    // The 20 frames below bring it to about 0.56 s, past the 0.5 s it lasts.
    runFrames(16, 1.0F / 64);
    EXPECT_FALSE(*m_domain.run("return ended").flag());
    runFrames(20, 1.0F / 64);
    // OutBack swings past its target before it settles, so the scale is compared only after the
    // end, with a small tolerance for each axis.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(badge.transform().localScale(), glm::vec3(2, 2, 1), 1e-4F)));
    EXPECT_TRUE(*m_domain.run("return ended").flag());
    // An unknown ease name is an error in the script and does not fall back to some default.
    EXPECT_THROW(m_domain.run("Tweens.Scale(Object.new('x').transform, {1, 1, 1}, 1):SetEase('Sideways')"),
                 engine::script::ScriptError);
}

TEST_F(InterfaceBindingsTest, ScriptsReadTheCommandLineAndOnlyTheRecordingItNames) {
    LaunchOptions::play = "speed";
    LaunchOptions::updateServerGiven = true;
    LaunchOptions::replay = m_folder / "recorded";
    engine::files::write(LaunchOptions::replay, "bytes of a battle");
    EXPECT_EQ(*m_domain.run("return LaunchOptions.play").text(), "speed");
    EXPECT_TRUE(*m_domain.run("return LaunchOptions.updateServerGiven").flag());
    // ReadReplay takes no path: the script gets the content of the file named in
    // LaunchOptions::replay and has no say in which file is read.
    EXPECT_EQ(*m_domain.run("return LaunchOptions.ReadReplay()").text(), "bytes of a battle");
    // Writing works as well, and the change is seen in the C++ field.
    m_domain.run("LaunchOptions.play = ''");
    EXPECT_TRUE(LaunchOptions::play.empty());
    LaunchOptions::replay = m_folder / "missing";
    EXPECT_THROW(m_domain.run("return LaunchOptions.ReadReplay()"), engine::script::ScriptError);
    // The options are static, so they are reset for the tests that follow; `play` was already
    // emptied by the script.
    LaunchOptions::replay.clear();
    LaunchOptions::updateServerGiven = false;
}

} // namespace
} // namespace kelvarra::test
