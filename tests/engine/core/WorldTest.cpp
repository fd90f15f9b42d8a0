/*
 * Checks how objects, components, routines, scenes and transforms behave while frames run. A
 * Recorder appends its object's name and the callback to the fixture's m_story, routines and
 * lambdas append to the same string, and story() hands the text over and empties it, so an
 * expectation covers what happened since the last read. Some work waits for a frame: destroy() and
 * loadScene() take effect within runFrames(), while setActive() calls back at once.
 */
#include "engine/world/World.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/reflect/Json.h"
#include "engine/world/DeclareComponent.h"
#include "support/EngineTest.h"

namespace kelvarra::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes its callbacks down, and does something extra in one of them.
class Recorder final : public Component {
public:
    // `during` names the callback in which `extra` runs. The default, an empty text, equals no
    // callback, so the empty function is not called; a callback named without an extra would throw
    // std::bad_function_call.
    Recorder(std::string& story, std::string during = {}, std::function<void(Recorder&)> extra = {})
        : m_story(story), m_during(std::move(during)), m_extra(std::move(extra)) {}

    void OnCreate() override { note("create"); }
    void OnEnable() override { note("enable"); }
    void OnStart() override { note("start"); }
    void OnPhysicsStep() override { note("physics"); }
    void OnFrame() override { note("frame"); }
    void OnAfterFrame() override { note("after"); }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"); }

private:
    void note(const std::string& callback) {
        m_story += object().name() + "." + callback + " ";
        if (callback == m_during) {
            m_extra(*this);
        }
    }

    std::string& m_story;
    std::string m_during;
    std::function<void(Recorder&)> m_extra;
};

class WorldTest : public test::EngineTest {
protected:
    // Recorders hold a reference to m_story and write to it in their last callbacks. The world has
    // to be emptied here, because the base destructor runs after m_story is gone.
    ~WorldTest() override { world().clear(); }

    Recorder& record(const char* name, const char* during = "", std::function<void(Recorder&)> extra = {},
                     Object* parent = nullptr) {
        return Object::create(name, parent).addComponent<Recorder>(m_story, during, std::move(extra));
    }
    std::string story() { return std::exchange(m_story, {}); }

    // Writes once when started and once in each later frame, until its host ends it. The word is
    // taken by value, so it lives in the coroutine's own frame.
    Routine tell(std::string word) {
        for (;;) {
            m_story += word + " ";
            co_await nextFrame();
        }
    }

    static void loadScene(const char* name, const char* objects, SceneMode mode) {
        const auto scene = std::make_shared<SceneAsset>(parseJson(std::string("{\"objects\":") + objects + "}"));
        scene->setName(name);
        world().loadScene(scene, mode);
    }

    std::string m_story;
};

TEST_F(WorldTest, AFrameRunsItsPhasesInOrder) {
    m_engine.on(Phase::Draw, [this] { m_story += "draw "; });
    m_engine.on(Phase::Animation, [this] { m_story += "animate "; });
    m_engine.on(Phase::Input, [this] { m_story += "input "; });
    Recorder& recorder = record("a");
    recorder.startRoutine(tell("step"));
    recorder.object().destroy();
    EXPECT_EQ(story(), "a.create a.enable step ");

    // Two physics steps fit into 0.05 s. OnStart waits for this frame, the routine goes on between
    // OnFrame and the animation, and the destruction asked for above comes after the drawing.
    runFrames(1, 0.05F);
    EXPECT_EQ(story(), "input a.start a.physics a.physics a.frame step animate a.after draw a.disable a.destroy ");
}

TEST_F(WorldTest, AnInactiveObjectGetsNoCallbacksNotEvenItsCreation) {
    Object& parent = Object::create();
    parent.setActive(false);
    record("a", "", {}, &parent);
    // Never active, so never created, and therefore not told of its destruction either.
    record("never", "", {}, &parent).object().destroyNow();
    runFrames();
    EXPECT_EQ(story(), "");

    parent.setActive(true);
    parent.setActive(false);
    parent.setActive(true);
    EXPECT_EQ(story(), "a.create a.enable a.disable a.enable ");
}

TEST_F(WorldTest, AFailingCallbackIsLoggedAndTheRestGoOn) {
    record("a", "frame", [](Recorder&) { throw std::runtime_error("broken"); });
    record("b");
    story();
    runFrames(1, 0);
    EXPECT_EQ(story(), "a.start b.start a.frame b.frame a.after b.after ");
    EXPECT_THAT(m_log.errors(), ElementsAre("broken"));
}

// The killer destroys its parent, and so its sibling and itself, from inside its own callback. For
// "create" and "enable" that happens within addComponent, before record() returns.
TEST_F(WorldTest, ObjectsMayBeDestroyedFromAnyCallback) {
    for (const char* callback : {"create", "enable", "start", "frame", "after", "disable", "destroy"}) {
        SCOPED_TRACE(callback);
        const Handle<Object> parent = Object::create();
        const Handle<Recorder> sibling = record("b", "", {}, parent.get());
        const Handle<Recorder> killer = record(
            "a", callback, [&](Recorder& self) { self.object().parent()->destroyNow(); }, parent.get());
        runFrames();
        // In the "disable" and "destroy" rounds nothing has set the callback off yet, so the
        // killer is still alive and has to be destroyed from here.
        if (killer) {
            killer->object().destroy();
        }
        runFrames();
        EXPECT_FALSE(parent || sibling || killer);
        const std::string told = story();
        // Equal positions mean at most one destroy. Two misses would be equal as well, so the text
        // is also searched for below.
        EXPECT_EQ(told.find("a.destroy"), told.rfind("a.destroy"));
        EXPECT_THAT(told,
                    testing::AllOf(HasSubstr("a.destroy"), HasSubstr("b.destroy"), testing::EndsWith("destroy ")));
    }
}

TEST_F(WorldTest, TimedDestructionFollowsTheTimeScaleAndNullsHandles) {
    const Handle<Object> object = Object::create();
    const Handle<Transform> transform = object->transform();
    object->destroy(1);
    frameTime().setScale(2);
    // Three frames of 0.125 s at double speed make 0.75 s, short of the 1 s asked for; the fourth
    // reaches it.
    runFrames(3, 0.125F);
    EXPECT_TRUE(object);
    runFrames(1, 0.125F);
    EXPECT_FALSE(object || transform);
    EXPECT_THAT([&] { object->name(); },
                testing::ThrowsMessage<std::logic_error>(HasSubstr("Object has been destroyed")));
}

TEST_F(WorldTest, ARoutineEndsWithItsHostButALaterCallOutlastsInactivity) {
    Recorder& dying = record("dying");
    Recorder& hidden = record("hidden");
    const RoutineHandle first = dying.startRoutine(tell("one"));
    hidden.startRoutine(tell("two"));
    dying.callLater(0, [this] { m_story += "never "; });
    hidden.callLater(0, [this] { m_story += "later "; });
    // Destruction drops both the routine and the later call. Inactivity ends the routine but
    // leaves the later call, which runs once.
    dying.destroyNow();
    hidden.object().setActive(false);
    story();
    runFrames(2);
    EXPECT_EQ(story(), "later ");
    EXPECT_FALSE(first.running());
}

Routine failAfter(float delay) {
    co_await seconds(delay);
    throw std::runtime_error("inner");
}

Routine nest(std::string* story, RoutineHandle other) {
    try {
        co_await failAfter(0.5F);
    } catch (const std::exception& failure) {
        *story += failure.what();
    }
    // Waiting on a handle does not throw the other routine's failure here, unlike awaiting a
    // routine directly as above.
    co_await other;
    *story += " waited";
}

TEST_F(WorldTest, RoutinesNestWaitForEachOtherAndFailAlone) {
    auto& host = Object::create().addComponent<Component>();
    host.startRoutine(nest(&m_story, host.startRoutine(failAfter(1))));
    // With frames of 0.25 s, the failure due at 0.5 s is caught by the third frame, and the other
    // routine fails in the fourth, at 1 s. That one alone is logged.
    runFrames(1, 0.25F);
    EXPECT_EQ(m_story, "");
    runFrames(2, 0.25F);
    EXPECT_EQ(m_story, "inner");
    runFrames(1, 0.25F);
    EXPECT_EQ(m_story, "inner waited");
    EXPECT_THAT(m_log.errors(), ElementsAre("inner"));
}

TEST_F(WorldTest, ScenesReplaceOrJoinAndPersistentObjectsStay) {
    const Handle<Object> mortal = Object::create();
    const Handle<Object> kept = Object::create("kept", &Object::create());
    kept->makePersistent();
    loadScene("First", R"([{"name": "a"}])", SceneMode::Single);
    loadScene("Extra", R"([{"name": "b"}])", SceneMode::Additive);
    EXPECT_TRUE(mortal);
    runFrames();
    EXPECT_FALSE(mortal);
    EXPECT_EQ(Object::create().sceneName(), "First");
    EXPECT_EQ(world().find("b")->sceneName(), "Extra");

    world().unloadScene("Extra");
    // A load that fails leaves the world as it was: "a" is not replaced although the mode is
    // Single, and "c" does not appear.
    loadScene("Broken", R"([{"name": "c", "components": {"RigidBody": {"mass": "x"}}}])", SceneMode::Single);
    runFrames();
    EXPECT_THAT(m_log.errors(), ElementsAre("Broken.scene: \"c\": RigidBody.mass: expected a number, got a text"));
    EXPECT_TRUE(kept && world().find("a"));
    EXPECT_FALSE(world().find("b") || world().find("c") || world().isLoaded("Extra"));
}

TEST_F(WorldTest, OnlyAChildLookupFindsInactiveObjects) {
    Object& root = Object::create("root");
    Object& leaf = Object::create("leaf", &Object::create("middle", &root));
    EXPECT_EQ(world().find("middle/leaf"), &leaf);
    // A leading slash starts at the roots, and "middle" has a parent. Without the slash a path may
    // begin further down.
    EXPECT_EQ(world().find("/middle"), nullptr);
    leaf.setActive(false);
    EXPECT_EQ(world().find("middle/leaf"), nullptr);
    EXPECT_EQ(root.find("middle/leaf"), &leaf);
    EXPECT_THROW(root.setParent(&leaf), std::invalid_argument);
}

MATCHER_P3(IsAt, x, y, z, "") {
    return glm::distance(arg, glm::vec3(x, y, z)) < 1e-3F;
}

TEST_F(WorldTest, TransformsComposeAndReparentingKeepsTheWorldPlace) {
    Object& parent = Object::create();
    Transform& child = Object::create("child", &parent).transform();
    child.setLocalPosition({0, 0, 1});
    EXPECT_THAT(child.position(), IsAt(0, 0, 1));

    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    parent.transform().setLocalScale(glm::vec3(2));
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned about y to (2, 0, 0) and moved by 10 to
    // (12, 0, 0).
    EXPECT_THAT(child.position(), IsAt(12, 0, 0));

    child.object().setParent(nullptr);
    EXPECT_THAT(child.localPosition(), IsAt(12, 0, 0));
    EXPECT_THAT(child.localScale(), IsAt(2, 2, 2));
    // Seen from (12, 0, 0) the target is one down and one forward, and looking down is a positive
    // pitch.
    child.lookAt({12, -1, 1});
    EXPECT_THAT(child.eulerAngles(), IsAt(45, 0, 0));
    child.setEulerAngles({40, 200, 30});
    EXPECT_THAT(child.eulerAngles(), IsAt(40, 200, 30));
}

} // namespace
} // namespace kelvarra::engine
