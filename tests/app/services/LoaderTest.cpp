/*
 * Tests which copy of a package the loader picks, in what order it reads dependencies and when its
 * callbacks run. The fixture offers an installed folder and a download folder, which a test fills
 * before it loads by name. A version file among the downloads decides whether a downloaded copy
 * counts, so the tests have VersionMgr read it before they load. Asynchronous requests are
 * answered in later frames: a test queues them, calls runFrames and then looks at what arrived or
 * was logged.
 */
#include "app/services/SimpleLoader.h"
#include "app/services/update/VersionMgr.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Manifest.h"
#include "engine/core/Files.h"
#include "engine/render/PictureAsset.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace kelvarra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LoaderTest : public test::EngineTest {
protected:
    // Loading needs a manifest even where nothing has dependencies, so each test starts with an
    // empty one.
    LoaderTest() { installManifest({}); }
    // The instance is static and would carry this test's list of downloads into the next test.
    ~LoaderTest() override { VersionMgr::instance.reset(); }

    void installManifest(engine::Manifest::Table table) const {
        engine::files::write(m_installed + "/StreamingAssets", engine::Manifest(std::move(table)).encode());
    }
    static void install(const std::string& folder, const std::string& path, const std::string& bytes) {
        // The file name is lower case, while the package inside keeps the path as it was given.
        engine::files::write(folder + "/" + engine::lowerCase(path), engine::PackageContent{path, bytes}.encode());
    }
};

TEST_F(LoaderTest, OnlyAListedPackageComesFromTheDownloadFolder) {
    for (const char* path : {"Res/Listed.json", "Res/Other.json"}) {
        install(m_installed, path, "installed");
        install(m_downloads, path, "downloaded");
    }
    // After the byte order mark comes a line for each file, then the version. The hash 0 is no
    // digest of the package, yet the copy still loads.
    engine::files::write(m_downloads + "/VersionFile.txt", "\xEF\xBB\xBFres/listed.json,0,1\n1");
    VersionMgr::create().GetClientVersion();
    EXPECT_EQ(SimpleLoader::LoadText("LISTED.json"), "downloaded");
    EXPECT_EQ(SimpleLoader::LoadText("Other.json"), "installed");
    // The listed download does not change this path, which names the installed copy and keeps its
    // case.
    EXPECT_EQ(AssetbundleLoader::GetFilePath("Res/Listed.json"), "file://" + m_installed + "/Res/Listed.json");
}

TEST_F(LoaderTest, AListedDownloadThatIsDamagedOrMissingGivesWayToTheInstalledPackage) {
    install(m_installed, "Res/Damaged.json", "installed");
    install(m_installed, "Res/Missing.json", "installed");
    engine::files::write(m_downloads + "/res/damaged.json", "damaged");
    engine::files::write(m_downloads + "/VersionFile.txt", "\xEF\xBB\xBFres/damaged.json,0,1\nres/missing.json,0,1\n1");
    VersionMgr::create().GetClientVersion();
    test::LogCapture log;
    EXPECT_EQ(SimpleLoader::LoadText("Damaged.json"), "installed");
    EXPECT_EQ(SimpleLoader::LoadText("Missing.json"), "installed");
    // An absent download costs only a warning, while one that is present but cannot be decoded is
    // an error as well.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(m_downloads + "/res/damaged.json")));
    EXPECT_THAT(log.warnings(), ElementsAre(HasSubstr("the download of res/damaged.json cannot be read"),
                                            HasSubstr("the download of res/missing.json cannot be read")));
}

TEST_F(LoaderTest, DependenciesAreReadInFourPasses) {
    // Each damaged file is reported as it is read, which shows the order.
    const std::vector<std::string> dependencies{"a.mat", ".png", "c.shader", "d.tga", "e.png"};
    for (const std::string& dependency : dependencies) {
        engine::files::write(m_installed + "/" + dependency, "damaged");
    }
    // The passes take the pictures d.tga and e.png, then the shader, then the material, then the
    // rest. A bare .png has nothing before its dot and falls into the last pass, although it
    // stands second in the list.
    installManifest({{"res/a.txt", dependencies}});
    const auto inPasses = ElementsAre(HasSubstr("d.tga"), HasSubstr("e.png"), HasSubstr("c.shader"), HasSubstr("a.mat"),
                                      HasSubstr("/.png: not an asset package"));
    EXPECT_EQ(SimpleLoader::LoadText("A.txt"), std::nullopt);
    EXPECT_THAT(m_log.errors(), inPasses);

    install(m_installed, "Res/A.txt", "here now");
    std::vector<float> progress;
    // Five dependencies give steps of one fifth. The callback writes into the same list, -1 for an
    // asset and -2 for none, which shows that it runs between the last dependency and the final 1.
    RoutineManager::DoRoutine(AssetbundleLoader::LoadAsync(
        "Res/A.txt", [&](const auto& asset) { progress.push_back(asset ? -1 : -2); },
        [&](float value) { progress.push_back(value); }));
    runFrames(20);
    // Reading the errors empties the capture, so these are new ones: the second load read the
    // damaged files again in the same order.
    EXPECT_THAT(m_log.errors(), inPasses);
    EXPECT_THAT(progress, ElementsAre(0.2F, 0.4F, 0.6F, 0.8F, 1, -1, 1));
}

TEST_F(LoaderTest, WithoutAManifestNothingLoads) {
    std::filesystem::remove(m_installed + "/StreamingAssets");
    install(m_installed, "scenes/A.scene", R"({"objects": []})");
    // The scene itself is installed, so only the manifest is lacking. The callback is not even
    // told false, and both loads together log one error.
    SimpleLoader::LoadSceneAsync("A", [](bool) { ADD_FAILURE(); });
    SimpleLoader::LoadScene("A");
    runFrames(3);
    EXPECT_THAT(m_log.errors(), ElementsAre("Manifest file is null"));
}

TEST_F(LoaderTest, AnAsynchronousSceneLoadSaysWhetherTheSceneExists) {
    install(m_installed, "scenes/Good.scene", R"({"objects": []})");
    install(m_installed, "scenes/Bad.scene", "[]");
    std::vector<bool> results;
    for (const char* name : {"Missing", "Good", "Bad"}) {
        SimpleLoader::LoadSceneAsync(name, [&](bool found) { results.push_back(found); });
    }
    runFrames(10);
    EXPECT_THAT(results, ElementsAre(false, true, false));
    // The failed load of Bad leaves the scene that was loaded before it active.
    EXPECT_EQ(engine::world().activeSceneName(), "Good");
    EXPECT_THAT(m_log.errors(), ElementsAre(HasSubstr("scenes/Bad.scene")));
}

TEST_F(LoaderTest, InstancesArriveInTurnPastMissingTemplatesAndFailingCallbacks) {
    install(m_installed, "Res/Card.object", "{}");
    std::vector<std::string> arrived;
    SimpleLoader::InstantiateObjectAsync("Missing", [](engine::Object&) { ADD_FAILURE(); });
    SimpleLoader::InstantiateObjectAsync("Card", [](engine::Object&) { throw std::runtime_error("refused"); });
    // The request is in lower case, but the clone is named with the capital of the installed path.
    SimpleLoader::InstantiateObjectAsync("card", [&](engine::Object& card) { arrived.push_back(card.name()); });
    EXPECT_THAT(arrived, IsEmpty());
    runFrames(10);
    EXPECT_THAT(arrived, ElementsAre("Card(Clone)"));
    EXPECT_THAT(m_log.errors(), ElementsAre("refused"));
}

TEST_F(LoaderTest, AnAssetIsDeliveredOnlyToABoundCallbackWithALivingParent) {
    using Text = std::shared_ptr<engine::TextAsset>;
    install(m_installed, "Res/a.txt", "a");
    int deliveries = 0;
    const auto count = [&](const Text&) { ++deliveries; };
    engine::Object& doomed = engine::Object::create();
    SimpleLoader::LoadAsync<engine::TextAsset>("a.txt", &doomed, count);
    SimpleLoader::LoadAsync<engine::TextAsset>("a.txt", nullptr, count);
    // The unary plus turns the lambda into a plain function pointer, which has no bound target and
    // is therefore not called.
    SimpleLoader::LoadAsync<engine::TextAsset>(
        "a.txt", this, +[](const Text&) { ADD_FAILURE(); });
    SimpleLoader::LoadAsync<engine::TextAsset>("a.txt", this, count);
    doomed.destroyNow();
    runFrames(10);
    EXPECT_EQ(deliveries, 1);
}

TEST_F(LoaderTest, APictureArrivesByItsNameInLowerCaseWhileItsParentLives) {
    // The bytes are not a real image, so this decoder wraps them without decoding.
    engine::assets().setDecoder(".png", [](const engine::PackageContent& content) {
        return std::make_shared<engine::PictureAsset>(content.path, content.bytes);
    });
    install(m_installed, "Res/image/items/7.png", "picture");
    std::vector<std::string> arrived;
    const auto keep = [&](const std::string& picture) { arrived.push_back(picture); };
    engine::Object& doomed = engine::Object::create();
    SimpleLoader::LoadSpriteAsync("Image/Items/7", this, keep, ".png");
    SimpleLoader::LoadSpriteAsync("image/items/none", this, keep, ".png");
    SimpleLoader::LoadSpriteAsync("image/items/7", &doomed, keep, ".png");
    SimpleLoader::LoadSpriteAsync(
        "image/items/7", this, +[](const std::string&) { ADD_FAILURE(); }, ".png");
    EXPECT_THAT(arrived, IsEmpty());
    doomed.destroyNow();
    runFrames(10);
    EXPECT_THAT(arrived, ElementsAre("Res/image/items/7.png"));
    EXPECT_EQ(SimpleLoader::LoadSprite("IMAGE/items/7", ".png"), "Res/image/items/7.png");
}

} // namespace
} // namespace kelvarra
