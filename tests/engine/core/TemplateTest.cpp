/*
 * Covers the way from JSON text to live objects: templates are added as assets, decoded when asked
 * for, and instantiated with their fields, references and children in place. Turret has one field
 * of each sort that a template must fill, and the fixture declares it by name before any template
 * mentions it. The last tests cover the package encoding and the manifest's dependency order.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/physics/Colliders.h"
#include "engine/world/DeclareComponent.h"
#include "engine/world/World.h"
#include "support/EngineTest.h"

namespace kelvarra::engine {
namespace {

enum class Aim { Nearest, Weakest };

// A key that a template leaves out keeps the default given here.
struct Shell {
    int damage = 1;
    glm::vec4 tint{1};
};

class Turret final : public Component {
public:
    Aim aim = Aim::Nearest;
    std::vector<Shell> shells;
    Handle<BoxCollider> barrel;
    std::shared_ptr<TextAsset> manual;
    std::string label;
    bool wasCompleteAtCreation = false;

    // Records whether the reference to the child's collider, and that collider's own size, were
    // already set when creation was announced.
    void OnCreate() override { wasCompleteAtCreation = barrel && barrel->size.x == 3; }
    void relabel(const std::string& text) { label = text; }
};

class TemplateTest : public test::EngineTest {
protected:
    TemplateTest() {
        declareEnum<Aim>("Aim", {{"Nearest", Aim::Nearest}, {"Weakest", Aim::Weakest}});
        declare<Shell>("Shell").field("damage", &Shell::damage).field("tint", &Shell::tint);
        declareComponent<Turret>("Turret")
            .field("aim", &Turret::aim)
            .field("shells", &Turret::shells)
            .field("barrel", &Turret::barrel)
            .field("manual", &Turret::manual)
            .field("label", &Turret::label)
            .method("relabel", &Turret::relabel);
        assets().add({"Res/manual.txt", "point and shoot"});
    }

    // Added as "Res/Gun.object" but looked up in lower case, so paths must match whatever their
    // case. Adding it again replaces the former template, which lets one test go through many
    // texts. Null means that decoding or instantiating failed.
    static Object* instantiate(const std::string& json) {
        assets().add({"Res/Gun.object", json});
        const auto gun = assets().find<ObjectTemplate>("res/gun.object");
        return gun ? gun->instantiate() : nullptr;
    }

    // "&top" refers to the child of that name. In the label, JSON turns the two backslashes into
    // one, which marks the rest as plain text, so the field becomes "&co" and not a reference.
    static constexpr const char* kGun = R"({
        "components": {"Turret": {"aim": "Weakest", "shells": [{"tint": "#f00"}, {"damage": 7}], "barrel": "&top",
                                  "manual": "Res/Manual.txt", "label": "\\&co"}},
        "children": [{"name": "top", "components": {"BoxCollider": {"size": [3, 1, 1]}}}]})";
};

TEST_F(TemplateTest, FieldsAndReferencesAreSetBeforeCreationInInstancesAndTheirClones) {
    Object* const instance = instantiate(kGun);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->name(), "Gun(Clone)");
    // The clone goes through the same checks as the instance it was made from.
    for (Object* gun : {instance, &instance->clone()}) {
        const Turret& turret = gun->component<Turret>();
        EXPECT_TRUE(turret.wasCompleteAtCreation);
        // Compared with the gun's own child: a clone whose barrel still pointed into the original
        // would fail here.
        EXPECT_EQ(&turret.barrel->object(), gun->find("top"));
        EXPECT_EQ(turret.aim, Aim::Weakest);
        // "#f00" is short for full red, with alpha 1 filled in.
        EXPECT_EQ(turret.shells.at(0).tint, glm::vec4(1, 0, 0, 1));
        EXPECT_EQ(turret.shells.at(1).damage, 7);
        EXPECT_EQ(turret.manual->bytes(), "point and shoot");
        EXPECT_EQ(turret.label, "&co");
    }
}

TEST_F(TemplateTest, AFaultyTemplateGivesNullAndOneClearLineAndLeavesNothingBehind) {
    // The faults run from text that does not parse, through unknown names and values that do not
    // fit, such as 1e10 for an int, to references that lead nowhere or to the wrong type. "&." is
    // the object itself, which has no BoxCollider.
    const std::pair<std::string, const char*> cases[] = {
        {"{", "parse error"},
        {std::string(5000, '['), "nested too deeply"},
        {R"({"colour": 1})", "unknown key \"colour\""},
        {R"({"layer": 32})", "no layer 32"},
        {R"({"components": {"Laser": {}}})", "unknown component \"Laser\""},
        {R"({"components": {"Collider": {}}})", "Collider is no component that can be added"},
        {R"({"components": {"Turret": {"range": 1}}})", "Turret has no field \"range\""},
        {R"({"components": {"Turret": {"aim": "Far"}}})", "\"Far\" is no Aim"},
        {R"({"components": {"Turret": {"shells": [{"damage": 1e10}]}}})", "Shell.damage: 10000000000 is out of range"},
        {R"({"components": {"Turret": {"barrel": "&top"}}})", "\"&top\" leads nowhere"},
        {R"({"components": {"Turret": {"barrel": "&."}}})", "has no BoxCollider"},
        {R"({"components": {"Turret": {"barrel": "Res/manual.txt"}}})", "got TextAsset"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_EQ(instantiate(json), nullptr) << message;
        // Exactly one error is expected in each round although m_log is shared by all, so reading
        // the errors must also clear them.
        EXPECT_THAT(m_log.errors(), testing::ElementsAre(
                                        testing::AllOf(testing::HasSubstr("Gun.object"), testing::HasSubstr(message))));
        // Objects made before the fault was found must be gone as well.
        EXPECT_THAT(world().roots(), testing::IsEmpty());
    }
}

TEST_F(TemplateTest, AMessageReachesADeclaredMethodOfTheNamedObject) {
    const Turret& turret = instantiate(kGun)->component<Turret>();
    // The object is found by its name in the world, and the method by the name under which it was
    // declared, not by its C++ name.
    world().sendMessage("Gun(Clone)", "relabel", "new");
    EXPECT_EQ(turret.label, "new");
    world().sendMessage("Gun(Clone)", "explode", "");
    EXPECT_THAT(m_log.errors(), testing::ElementsAre(testing::HasSubstr("explode")));
}

TEST_F(TemplateTest, TemplatesThatNoOneHoldsAreLetGoOfAndDecodedAgainWhenAskedFor) {
    assets().add({"Res/Gun.object", kGun});
    // Weak pointers watch the assets without holding them, so only the asset store keeps the
    // template alive here.
    const std::weak_ptr<ObjectTemplate> decoded = assets().find<ObjectTemplate>("Res/Gun.object");
    std::weak_ptr<Asset> manual = assets().find("Res/manual.txt");
    ASSERT_FALSE(decoded.expired());
    {
        const auto held = assets().find<ObjectTemplate>("Res/Gun.object");
        // While held is in scope the template has an outside owner, so nothing is released; the
        // closing brace lets go of it.
        EXPECT_EQ(assets().releaseUnused(), 0U) << "a template someone holds stays";
        EXPECT_EQ(decoded.lock(), held);
    }
    // Just the template counts, though nobody outside holds the text asset either.
    EXPECT_EQ(assets().releaseUnused(), 1U);
    EXPECT_TRUE(decoded.expired());
    EXPECT_FALSE(manual.expired()) << "a text asset has no bytes left to decode again from";
    // Decoded afresh, with the field values and the reference to the manual restored.
    const auto again = assets().find<ObjectTemplate>("Res/Gun.object");
    ASSERT_NE(again, nullptr);
    Object* const instance = again->instantiate();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->component<Turret>().aim, Aim::Weakest);
    EXPECT_EQ(instance->component<Turret>().manual->bytes(), "point and shoot");
}

TEST(Package, AnyChangedOrMissingByteIsNoticed) {
    // The length is given so that the NUL in the middle and the b after it belong to the content.
    const std::string file = PackageContent{"Res/A.txt", std::string("a\0b", 3)}.encode();
    EXPECT_EQ(PackageContent::decode(file).bytes, std::string("a\0b", 3));
    for (std::size_t i = 0; i < file.size(); ++i) {
        std::string changed = file;
        // Flips the lowest bit of one byte at a time, while the substr below tries each shorter
        // length, the empty file included.
        changed[i] ^= 1;
        EXPECT_THROW(PackageContent::decode(changed), std::invalid_argument);
        EXPECT_THROW(PackageContent::decode(file.substr(0, i)), std::invalid_argument);
    }
}

TEST(Manifest, ListsIndirectDependenciesOnceDeepestFirstDespiteCycles) {
    // Encoded and decoded first, so the round trip is tested along with the order.
    const Manifest manifest = Manifest::decode(Manifest({{"a", {"b", "c"}}, {"b", {"d", "a"}}, {"c", {"d"}}}).encode());
    // From a the walk enters b, whose d comes first; b's link back to a is dropped, then b is
    // listed. c follows, its d being listed already. The asset itself is left out, and "A" finds
    // "a".
    EXPECT_THAT(manifest.allDependencies("A"), testing::ElementsAre("d", "b", "c"));
    EXPECT_THAT(manifest.allDependencies("unknown"), testing::IsEmpty());
}

} // namespace
} // namespace kelvarra::engine
