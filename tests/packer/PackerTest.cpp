/*
 * Packs small source trees given as text and checks the result by decoding it with the engine's
 * own readers. The cases cover objects that extend others, the layout of the packed files, the
 * messages of failures and the mirroring of a result into a folder. Resource and scene paths come
 * out in lower case, so "scenes/S.scene" is looked up as "scenes/s.scene".
 */
#include "packer/Packer.h"

#include "engine/assets/Manifest.h"
#include "engine/assets/Package.h"
#include "engine/assets/ScriptBundle.h"
#include "support/EngineTest.h"

namespace kelvarra::packer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using PackerTest = test::EngineTest;

TEST_F(PackerTest, ExtendingMergesFieldsAndChildrenByName) {
    const Files packed = pack({
        {"Res/Base.object", R"({"layer": 9, "components": {"RigidBody": {"mass": 2}, "BoxCollider": {}},
                                "children": [{"name": "a", "tag": "old", "layer": 1}]})"},
        {"scenes/S.scene", R"({"objects": [{"extends": "Res/Base.object", // a comment
                                "components": {"RigidBody": {"gravity": false}, "BoxCollider": null},
                                "children": [{"name": "b"}, {"name": "a", "tag": "new"}]}]})"},
    });
    // Comparing the whole text fixes the order of fields too. Mass 2 stays and gravity joins it,
    // null removes the BoxCollider, and child "a" takes the new tag but keeps layer 1. Child "b",
    // unknown to the base, goes to the end although the scene lists it first.
    EXPECT_EQ(engine::PackageContent::decode(packed.at("scenes/s.scene")).bytes,
              R"({"objects":[{"layer":9,"components":{"RigidBody":{"mass":2,"gravity":false}},)"
              R"("children":[{"name":"a","tag":"new","layer":1},{"name":"b"}],"name":"Base"}]})");
}

TEST_F(PackerTest, FoldersBecomePackagesAManifestAndAnAssembly) {
    const Files packed = pack({
        {"README.md", ""},
        {"Res/Card.svg", R"(<use href="Res/Parts.png#hat"/>)"},
        {"Res/Parts.svg", ""},
        {"Res/Gray.mat", R"({"picture": "Res/Card.png"})"},
        {"scripts/screens/Login.lua", "return 1"},
    });
    // The keys are compared in byte order, which puts the capital S first. README.md leaves
    // nothing behind, and the two drawings come out under .png names.
    EXPECT_THAT(packed,
                ElementsAre(testing::Key("StreamingAssets"), testing::Key("hotfix/HotFix_Common.dll"),
                            testing::Key("res/card.png"), testing::Key("res/gray.mat"), testing::Key("res/parts.png")));
    // Gray.mat names only Card.png, which in turn needs Parts.png. The deeper dependency is listed
    // first, and the query may use the source's capitals.
    EXPECT_THAT(engine::Manifest::decode(packed.at("StreamingAssets")).allDependencies("Res/Gray.mat"),
                ElementsAre("res/parts.png", "res/card.png"));
    // The module name is the path below scripts without its extension, with a dot for the slash.
    EXPECT_EQ(engine::ScriptBundle::decode(packed.at("hotfix/HotFix_Common.dll")).modules.at("screens.Login"),
              "return 1");
}

TEST_F(PackerTest, AFaultNamesTheFileAndTheCulprit) {
    // Each source has one fault, paired with the text that the message must contain besides the
    // path of the file. The last one is a cycle through a child, not through the object's own
    // "extends".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"Laser": {}}})", "Laser"},
        {R"({"components": {"RigidBody": {"weight": 1}}})", "weight"},
        {R"({"components": {"RigidBody": {"mass": "&nobody"}}})", "&nobody"},
        {R"({"components": {"RigidBody": {"mass": "Res/none.png"}}})", "Res/none.png"},
        {R"({"extends": "Res/None.object"})", "Res/None.object"},
        {R"({"children": [{"extends": "Res/Bad.object"}]})", "extends itself"},
    };
    for (const auto& [json, culprit] : cases) {
        const Files sources{{"Res/Bad.object", json}};
        EXPECT_THAT([&] { pack(sources); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                testing::StartsWith("Res/Bad.object: "), HasSubstr(culprit))));
    }
    // These two paths differ only in case, so both would land on one lower-case path.
    EXPECT_THROW(pack({{"Res/a.txt", ""}, {"Res/A.txt", ""}}), std::runtime_error);
}

TEST_F(PackerTest, OnlyWhatChangedIsWrittenAndWhatWentIsRemoved) {
    // The count exceeds the three sources because the packer adds files of its own.
    EXPECT_EQ(mirrorToFolder(pack({{"Res/a.txt", "1"}, {"Res/b.txt", "1"}, {"Res/c.txt", "1"}}), m_installed), 5U);
    const Files second = pack({{"Res/a.txt", "1"}, {"Res/b.txt", "2"}});
    // Only b counts: a is unchanged, and the removal of c, which the next check proves, adds
    // nothing to the number.
    EXPECT_EQ(mirrorToFolder(second, m_installed), 1U);
    EXPECT_EQ(readFolder(m_installed), second);
    // Mirroring deletes what the result lacks, so a folder that does not hold packages is refused.
    EXPECT_THROW(mirrorToFolder(second, m_folder.path()), std::runtime_error) << "no package folder";
}

} // namespace
} // namespace kelvarra::packer
