/*
 * Loads small JSON skeletons and checks both halves of the system: the decoding into shared
 * SkeletonData, and the Skeleton that plays it. A playing skeleton is driven by setAnimation and
 * update, and the tests then read its bone poses, drawn parts, events or tracks. Many tests share
 * one rig, so the expected numbers come from its keys and must change with them.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "support/EngineTest.h"

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <filesystem>

namespace kelvarra::engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

// The forms of input used here matter to the tests. Bare values such as [-30, 30, -30] spread over
// the duration, here at 0, 0.3 and 0.6; pairs name their own time, with an optional easing. One
// animation can stand for another by name ("attack1") or copy it with a new duration ("skill0").
constexpr const char* kRig = R"({
  "scale": 2,
  "bones": {"hip": {"y": 30}, "arm": {"parent": "hip", "x": 8, "y": 22, "rotation": -10}},
  "slots": {"arm": {"order": 5}, "weapon": {"bone": "arm", "order": 4, "color": "#fff", "shader": "Additive"},
            "hip": {"order": 1}},
  "parts": {"arm": "mailArm", "weapon": ["sword", "gem"], "hip": "belt"},
  "palette": {"metal": "#b8c2cc", "team": "#000"},
  "skins": {"red": {"palette": {"team": "#e5484d"}, "parts": {"weapon": "axe"}},
            "blue": {"palette": {"team": "#3b82f6"}}},
  "animations": {
    "run": {"duration": 0.6, "bones": {"arm": {"rotation": [-30, 30, -30]}}},
    "swing": {
      "duration": 1,
      "bones": {"arm": {"rotation": [[0, 0], [0.3, 110], [0.4, -40, "InQuad"], [0.8, 0]], "scale": [[0, 1], [1, 3, "Linear"]]}},
      "slots": {"weapon": {"alpha": [1, 0], "color": ["#fff", "#f80"], "part": [[0, "sword"], [0.4, ""]]}},
      "events": [[0.3, "hit", 7], [0, "begin"]]
    },
    "attack1": "swing",
    "skill0": {"like": "attack1", "duration": 2}
  }
})";

class SkeletonTest : public test::EngineTest {
protected:
    // The decoders have to be registered before the first load, since find relies on them to turn
    // the JSON into SkeletonData.
    SkeletonTest() { registerSkeletonDecoders(m_engine.assets()); }

    std::shared_ptr<const SkeletonData> load(const std::string& path, const std::string& json) {
        m_engine.assets().add({path, json});
        return m_engine.assets().find<SkeletonData>(path);
    }

    // Leaves the rig in the assets under this path, which the test that replaces the data extends
    // later.
    Skeleton rig() { return Skeleton(load("Res/rig.skeleton", kRig)); }

    /// Records every event as "name=value".
    static std::vector<std::string>& recordEvents(Skeleton& skeleton, std::vector<std::string>& into) {
        // The listener keeps a reference to the vector, so the vector must outlive the updates
        // that raise events.
        skeleton.events.add(
            [&into](const std::string& name, int value) { into.push_back(name + "=" + std::to_string(value)); });
        return into;
    }

    // Reads the angle from where the bone's matrix sends the x axis. A uniform scale lengthens a
    // and b alike and drops out of atan2. The hip is not rotated, so the result is the arm's
    // set-up angle plus its key: -10 - 30 = -40 at the start of "run".
    static float rotationOfArm(const Skeleton& skeleton) {
        const Affine& arm = skeleton.bonePoses()[skeleton.data().findBone("arm")];
        return glm::degrees(std::atan2(arm.b, arm.a));
    }
};

TEST_F(SkeletonTest, ReadsBonesSlotsSkinsAndAnimations) {
    const auto data = load("Res/rig.skeleton", kRig);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->bones().size(), 2U);
    // The parent stands before its child in the list, although "arm" would sort before "hip".
    EXPECT_EQ(data->bones()[1].parent, 0);
    std::vector<std::string> order;
    for (const SlotData& slot : data->slots()) {
        order.push_back(slot.name);
    }
    // Slots are sorted by their order values 1, 4 and 5, not as written. Other tests count on the
    // weapon being slot 1.
    EXPECT_THAT(order, ElementsAre("hip", "weapon", "arm"));
    EXPECT_EQ(data->slots()[1].shader, Shader::Additive);
    EXPECT_EQ(data->slots()[1].bone, data->findBone("arm"));
    EXPECT_EQ(data->skins().begin()->first, "blue");
    // The red skin itself sets just the team colour; metal comes from the rig's shared palette.
    EXPECT_EQ(data->findSkin("red")->palette.at("metal"), *Color::parse("#b8c2cc"));
    EXPECT_EQ(data->findAnimation("attack1")->duration, 1);
    const auto skill = data->findAnimation("skill0");
    EXPECT_EQ(skill->duration, 2);
    // Doubling the duration from 1 to 2 stretches the times by the same factor, so the hit at 0.3
    // moves to 0.6. It is event 1 because events are sorted by time: "begin" is written after it
    // but happens at 0.
    EXPECT_FLOAT_EQ(skill->events[1].time, 0.6F);
    EXPECT_FLOAT_EQ(skill->bones[0].rotation.keys[1].time, 0.6F);
}

TEST_F(SkeletonTest, ExtendsMergeKeyByKeyAndNullRemoves) {
    // The base must be in the assets before the child is loaded, since "extends" finds it by path.
    load("Res/base.skeleton", kRig);
    const auto data = load("Res/child.skeleton", R"({
      "extends": "Res/base.skeleton",
      "bones": {"arm": {"x": 9}},
      "parts": {"weapon": null, "arm": "plateArm"},
      "skins": {"red": null}
    })");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->bones()[1].x, 9);
    EXPECT_EQ(data->bones()[1].y, 22); // kept from the base
    EXPECT_EQ(data->findSkin("red"), nullptr);
    EXPECT_NE(data->findSkin("blue"), nullptr);
    Skeleton skeleton(data);
    std::vector<Skeleton::DrawnPart> parts;
    skeleton.collectParts(parts);
    std::vector<std::string> ids;
    for (const auto& part : parts) {
        ids.push_back(*part.part);
    }
    // The weapon's null removes its part, so nothing is drawn for that slot. The belt comes first
    // because its slot has the lower order.
    EXPECT_THAT(ids, ElementsAre("belt", "plateArm"));
}

TEST_F(SkeletonTest, MalformedSkeletonsAreRefusedWithTheirKey) {
    // Each case pairs a broken skeleton with a piece of text that the message must contain, so
    // that an author can find the mistake.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": {"a": {"parent": "nobody"}}})", "parent"},
        {R"({"bones": {"a": {}}, "animations": {"x": {"bones": {"a": {"rotation": [[0, 1, "Wobbly"]]}}}}})", "Wobbly"},
        {R"({"bones": {"a": {}}, "animations": {"x": {"bones": {"a": {"spin": [1, 2]}}}}})", "a.spin"},
        {R"({"animations": {"x": "missing"}})", "missing"},
        {R"({"bones": {"a": {}}, "slots": {"a": {"shader": "Glow"}}})", "Glow"},
    };
    for (const auto& [json, said] : cases) {
        try {
            // Builds the data directly, without the assets, so that the exception itself reaches
            // the test.
            SkeletonData{parseJson(json)};
            ADD_FAILURE() << json;
        } catch (const std::invalid_argument& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(said));
        }
    }
}

TEST_F(SkeletonTest, PartsWithoutBonesStandAtTheFeet) {
    // The badge has no slot entry and is still drawn, while the slot "glow" has no part and draws
    // nothing. That leaves one part.
    Skeleton skeleton(load("Res/flat.skeleton", R"({"parts": {"badge": "star"}, "slots": {"glow": {"order": 1}}})"));
    std::vector<Skeleton::DrawnPart> parts;
    skeleton.collectParts(parts);
    ASSERT_EQ(parts.size(), 1U);
    EXPECT_EQ(*parts[0].part, "star");
    EXPECT_EQ(parts[0].placement.tx, 0);
}

TEST_F(SkeletonTest, KeysEaseTowardTheirKeyAndBareValuesSpreadEvenly) {
    Skeleton skeleton = rig();
    skeleton.setAnimation(0, "run", true);
    skeleton.update(0);
    EXPECT_NEAR(rotationOfArm(skeleton), -40, 1e-3); // set-up -10, key -30
    skeleton.update(0.3F);
    EXPECT_NEAR(rotationOfArm(skeleton), 20, 1e-3);
    skeleton.update(0.15F); // halfway from 30 to -30 under InOutSine
    EXPECT_NEAR(rotationOfArm(skeleton), -10, 1e-3);

    skeleton.setAnimation(0, "swing", false);
    skeleton.update(0.35F); // halfway from the key at 0.3 to the one at 0.4, eased InQuad
    // Half the time under InQuad is 0.5 * 0.5 = 0.25 of the way. From 110 to -40 is -150, so the
    // key gives 72.5, and the set-up angle makes it 62.5.
    EXPECT_NEAR(rotationOfArm(skeleton), -10 + 110 - 150 * 0.25F, 1e-2);
}

TEST_F(SkeletonTest, AnEventFiresOncePerLoop) {
    Skeleton skeleton = rig();
    std::vector<std::string> events;
    recordEvents(skeleton, events);
    skeleton.setAnimation(0, "swing", true);
    // The events fall at 0, 1 and 2 and at 0.3, 1.3 and 2.3. Many frames end on or next to such a
    // time, so an event there must be neither raised twice nor skipped.
    for (int frame = 0; frame < 250; ++frame) { // 2.5 loops at 100 frames a second
        skeleton.update(0.01F);
    }
    EXPECT_THAT(events, ElementsAre("begin=0", "hit=7", "begin=0", "hit=7", "begin=0", "hit=7"));

    events.clear();
    skeleton.setAnimation(0, "swing", true);
    // The frame passes the hits at 0.3, 1.3 and 2.3; the next would come at 3.3.
    skeleton.update(3.05F); // one long frame still raises each pass
    EXPECT_EQ(std::count(events.begin(), events.end(), "hit=7"), 3);
}

TEST_F(SkeletonTest, QueueFollowsCompletionAfterItsDelay) {
    Skeleton skeleton = rig();
    int completions = 0;
    skeleton.setAnimation(0, "swing", false)->onComplete = [&] { ++completions; };
    const auto next = skeleton.queue(0, "run", true, 0.5F);
    skeleton.update(0.9F);
    EXPECT_NE(skeleton.current(0), next);
    skeleton.update(0.2F); // completed at 1.0, waits until 1.5
    EXPECT_EQ(completions, 1);
    EXPECT_NE(skeleton.current(0), next);
    skeleton.update(0.5F);
    EXPECT_EQ(skeleton.current(0), next);
    // The time left over is not lost: the clock stands at 0.9 + 0.2 + 0.5 = 1.6, which is 0.1 past
    // the start at 1.5.
    EXPECT_NEAR(next->time, 0.1F, 1e-4);
    skeleton.update(1);
    // The callback belongs to the entry of "swing", so the loops of "run" do not call it.
    EXPECT_EQ(completions, 1);
}

TEST_F(SkeletonTest, StartEndAndTimeScaleBoundThePlay) {
    Skeleton skeleton = rig();
    std::vector<std::string> events;
    recordEvents(skeleton, events);
    int completions = 0;
    const auto entry = skeleton.setAnimation(0, "swing", true);
    entry->startTime = 0.2F;
    entry->endTime = 0.5F;
    entry->timeScale = 2;
    entry->onComplete = [&] { ++completions; };
    // The two time scales multiply: 2 * 0.5 = 1, so the seconds below are also seconds of
    // animation.
    skeleton.timeScale = 0.5F;
    skeleton.update(0.29F); // 0.29 s of animation: 0.2 to 0.49
    // "begin" is missing because it lies at 0, before the start time, and the loop returns to 0.2
    // and not to 0.
    EXPECT_THAT(events, ElementsAre("hit=7"));
    EXPECT_EQ(completions, 0);
    skeleton.update(0.02F); // wraps at 0.5 back to 0.2
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(entry->time, 0.21F, 1e-4);
    // The loop is 0.3 long, so 0.6 seconds from 0.21 wrap twice and pass the hit at 0.3 twice,
    // which brings both counts to three.
    skeleton.update(0.6F);
    EXPECT_EQ(completions, 3);
    EXPECT_THAT(events, ElementsAre("hit=7", "hit=7", "hit=7"));
}

TEST_F(SkeletonTest, SkinChoosesPaletteAndParts) {
    Skeleton skeleton = rig();
    EXPECT_EQ(skeleton.skin()->name, "blue");
    EXPECT_EQ(skeleton.palette().at("team"), *Color::parse("#3b82f6"));
    const auto weaponParts = [&] {
        std::vector<Skeleton::DrawnPart> parts;
        skeleton.collectParts(parts);
        std::vector<std::string> ids;
        for (const auto& part : parts) {
            if (part.slot == skeleton.data().findSlot("weapon")) {
                ids.push_back(*part.part);
            }
        }
        return ids;
    };
    EXPECT_THAT(weaponParts(), ElementsAre("sword", "gem"));
    skeleton.setSkin("red");
    EXPECT_EQ(skeleton.palette().at("team"), *Color::parse("#e5484d"));
    // A skin's entry replaces the slot's whole list: the gem goes along with the sword.
    EXPECT_THAT(weaponParts(), ElementsAre("axe"));
    EXPECT_THROW(skeleton.setSkin("green"), std::invalid_argument);

    // A part channel shows one part, or none from an empty key.
    skeleton.setAnimation(0, "swing", false);
    // The red skin is still set, since the failed call did not change it. The channel's "sword"
    // therefore wins over the skin's "axe" until the key at 0.4; the next update reaches 0.45.
    skeleton.update(0.1F);
    EXPECT_THAT(weaponParts(), ElementsAre("sword"));
    skeleton.update(0.35F);
    EXPECT_THAT(weaponParts(), testing::IsEmpty());
}

TEST_F(SkeletonTest, SlotChannelsColourTheParts) {
    Skeleton skeleton = rig();
    skeleton.color = {1, 1, 1, 0.5F};
    skeleton.setAnimation(0, "swing", false);
    skeleton.update(0.25F);
    std::vector<Skeleton::DrawnPart> parts;
    skeleton.collectParts(parts);
    const auto weapon = std::find_if(parts.begin(), parts.end(), [](const auto& part) { return part.slot == 1; });
    // The share is (1 - cos 45°) / 2, about 0.146. Alpha is then 0.5 * 0.854, about 0.427, as the
    // skeleton's own alpha multiplies the slot's, and green is about 0.932.
    ASSERT_NE(weapon, parts.end());
    // A quarter of the way, eased InOutSine: alpha from 1 to 0, and white to orange.
    const float share = (1 - std::cos(glm::pi<float>() * 0.25F)) / 2;
    EXPECT_NEAR(weapon->color.a, 0.5F * (1 - share), 1e-3);
    EXPECT_NEAR(weapon->color.g, 1 - share * (1 - 0x88 / 255.0F), 1e-3);
    EXPECT_EQ(weapon->shader, Shader::Additive);
}

TEST_F(SkeletonTest, PoseFollowsParentsScaleAndFlip) {
    Skeleton skeleton = rig();
    // The pose can be read without an update, so a new skeleton already stands in its set-up pose.
    const Affine& arm = skeleton.bonePoses()[1];
    // hip at (0, 30), arm 8 right and 22 up of it, all doubled by the skeleton's scale.
    EXPECT_NEAR(arm.tx, 16, 1e-4);
    EXPECT_NEAR(arm.ty, 104, 1e-4);
    skeleton.flipX = true;
    // Setting the flag does not move the bones; they are mirrored when the pose is computed again.
    skeleton.pose();
    EXPECT_NEAR(skeleton.bonePoses()[1].tx, -16, 1e-4);
    // A point 10 along the arm lies 10 * 2 * cos 10°, about 19.7, from its joint in x. Mirrored,
    // that counts to the left: about -35.7.
    EXPECT_NEAR(skeleton.bonePoses()[1].applyX(10, 0), -16 - 20 * std::cos(glm::radians(10.0F)), 1e-3);
}

TEST_F(SkeletonTest, ReplacingTheDataKeepsTracksWhoseAnimationsRemain) {
    Skeleton skeleton = rig();
    const auto running = skeleton.setAnimation(0, "run", true);
    skeleton.setAnimation(1, "swing", false);
    skeleton.setSkin("red");
    // "run" and the skins are inherited, so track 0 keeps its very entry and the red skin stays.
    // "attack1" and "skill0" must go along with "swing": they are defined through it, and a
    // reference to a missing animation is refused.
    skeleton.setData(load("Res/other.skeleton", R"({
      "extends": "Res/rig.skeleton", "animations": {"swing": null, "attack1": null, "skill0": null}
    })"));
    EXPECT_EQ(skeleton.current(0), running);
    EXPECT_EQ(skeleton.current(1), nullptr);
    EXPECT_EQ(skeleton.skin()->name, "red");
}

TEST_F(SkeletonTest, TheGameRigsLoad) {
    const std::filesystem::path folder = std::filesystem::path(KELVARRA_SOURCE_DIR) / "content/Res/Art/Rigs";
    // All files are added before any is loaded. A rig may extend another, and the iterator gives
    // files in no fixed order.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        m_engine.assets().add({"Res/Art/Rigs/" + file.path().filename().string(), *files::read(file.path().string())});
    }
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const auto data = m_engine.assets().find<SkeletonData>("Res/Art/Rigs/" + file.path().filename().string());
        ASSERT_TRUE(data) << file.path();
        Skeleton skeleton(data);
        // Nothing is compared here: the loop passes if each animation can be set and posed at its
        // middle without throwing.
        for (const auto& [name, animation] : data->animations()) {
            skeleton.setAnimation(0, name, true);
            skeleton.update(animation->duration * 0.5F);
        }
    }
    const auto biped = m_engine.assets().find<SkeletonData>("Res/Art/Rigs/biped.skeleton");
    EXPECT_EQ(biped->shadow(), 64); // from the figure it extends
    EXPECT_EQ(biped->skins().size(), 3U);
}

} // namespace
} // namespace kelvarra::engine
