/*
 * Starts the application inside the test engine and follows it from loading the script assembly to
 * the facades, screen hosts, version update and start scene. Fixture scripts note what happens to
 * them in a list, which the tests read back through calls(); reading it empties it. Scripts and
 * scenes come from an installed place or from a download folder with its own version file, and
 * several tests differ just in which of the two holds what. The update test fetches releases over
 * real HTTP from a local server, while the others work from files written beforehand.
 */
#include "AppFixture.h"
#include "app/HeartBeat.h"
#include "app/StartScene.h"
#include "app/screens/ScreenHosts.h"
#include "app/services/GameConfig.h"
#include "app/services/SimpleLoader.h"
#include "app/services/update/VersionHelper.h"
#include "app/services/update/VersionMgr.h"
#include "engine/assets/Assets.h"
#include "engine/render/PictureAsset.h"
#include "engine/ui/UiCanvas.h"
#include "platform/http/CurlHttpClient.h"
#include "standin/UpdateServer.h"
#include "view/effects/PictureHolder.h"

#include <thread>

namespace kelvarra::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using StartUpTest = AppTest;

// Keeps the matching lines in their original order, which the checks on update order rely on.
std::vector<std::string> withPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> found;
    std::ranges::copy_if(lines, std::back_inserter(found), [&](const auto& line) { return line.starts_with(prefix); });
    return found;
}

TEST_F(StartUpTest, TheStartFacadeIsCreatedOnTheCanvasAndCalledEveryFrame) {
    installModules(fixtureModules());
    startApp();
    ASSERT_NE(appdomain, nullptr);
    runFrames(2);
    // The start facade is created first and the SDK facade after it, then come two updates for the
    // two frames. The last word is the version that the fixture's script sets.
    EXPECT_THAT(calls(),
                ElementsAre("start on Canvas first", "sdk facade", "start update first", "start update first"));
    EXPECT_NE(engine::world().find("SDKManager"), nullptr);
}

TEST_F(StartUpTest, EveryScreenHostCreatesUpdatesAndRemovesItsFacade) {
    installModules(fixtureModules());
    startApp();
    std::vector<engine::Object*> screens;
    for (const ScreenEntry& entry : screenEntries()) {
        engine::Object& root = engine::Object::create(std::string(entry.host));
        // The host's name serves twice: as the object's name and as the registered type name
        // through which the component is created.
        root.addComponent(*engine::Type::named(entry.host));
        screens.push_back(&root);
    }
    // The facades are created as soon as their component is added, since no frame has run yet at
    // this point.
    EXPECT_EQ(withPrefix(calls(), "create ").size(), 62);
    EXPECT_THAT(m_log.errors(), ElementsAre(HasSubstr("AudioManager"), HasSubstr("AudioManager")));

    // Puts a marker into the call list during the animation phase, which splits the frame's
    // updates into those before and those after it. The marker starts with "update " so that it
    // survives the filter below.
    m_engine.on(engine::Phase::Animation, [] { appdomain->run("table.insert(calls, 'update |')"); });
    runFrames(1);
    const std::vector<std::string> updates = withPrefix(calls(), "update ");
    const auto mark = std::ranges::find(updates, "update |");
    // Must stop the test when the marker is missing, because mark + 1 below would step past the
    // end.
    ASSERT_NE(mark, updates.end());
    const std::vector<std::string> inFrame(updates.begin(), mark);
    const std::vector<std::string> afterFrame(mark + 1, updates.end());
    // Eleven facades update before the animation phase and seven after it. The other 44 of the 62
    // are created and removed without being updated.
    EXPECT_THAT(inFrame,
                ElementsAre("update Battle1V1Load", "update Battle3V3Load", "update BattleLoad",
                            "update BattleNetworkError", "update BattleWait", "update Chatroom", "update Inn",
                            "update LoadingGame", "update Main", "update MapSelectTroop", "update ServerLink"));
    EXPECT_THAT(afterFrame, ElementsAre("update Activity", "update Adventure", "update Arena", "update GuildDetail",
                                        "update Room", "update Shop", "update Troop"));

    for (engine::Object* root : screens) {
        root->destroy();
    }
    runFrames(1);
    EXPECT_EQ(withPrefix(calls(), "remove ").size(), 62);
    EXPECT_THAT(m_log.errors(), Contains(HasSubstr("AudioManager")));
}

TEST_F(StartUpTest, ARepeatedStartRunsTheUpdatedAssemblyWithNothingRegisteredTwice) {
    installModules(fixtureModules());
    startApp("First").addComponent<HeartBeat>();
    runFrames(1);
    EXPECT_THAT(calls(), Contains("beat"));
    // Kept to show below that the second start goes on with the same domain object instead of
    // making a new one.
    engine::script::ScriptDomain* const domain = appdomain;

    // The update client has downloaded a new assembly and listed it.
    auto modules = fixtureModules({{"HotFix_View.Version", "version = 'second'"}});
    // Cuts the fixture's own version line out of StartApp, so that "second" can come just from the
    // added module. Should the fixture's text change, find returns npos and replace throws
    // std::out_of_range, which makes the mismatch visible.
    modules["HotFix_View.StartApp"].replace(modules["HotFix_View.StartApp"].find("version = \"first\""),
                                            std::string_view("version = \"first\"").size(), "");
    installAssembly(engine::ScriptBundle{modules}.encode(), m_downloads);
    // The file starts with a UTF-8 byte order mark, which the reader has to skip. Then comes one
    // line per package with path, checksum and release, and the last line holds the release on its
    // own.
    engine::files::write(m_downloads + "/VersionFile.txt", "\xEF\xBB\xBFhotfix/HotFix_Common.dll,0,1\n1");
    startApp("Second").addComponent<HeartBeat>();
    runFrames(1);

    EXPECT_EQ(appdomain, domain);
    // These are the totals of a single registration. A second start that registered its bindings
    // again would raise them.
    EXPECT_EQ(domain->adaptorCount(), 8);
    EXPECT_EQ(domain->callbacks().size(), 42);
    EXPECT_EQ(domain->redirectionCount(), 2);
    // Stored once because reading empties the list, and four checks need the same entries.
    const auto noted = calls();
    EXPECT_THAT(noted, Contains("start on Second second"));
    EXPECT_THAT(noted, Contains("start update second"));
    // Both start objects were given a HeartBeat, yet one frame must produce one beat.
    EXPECT_EQ(std::ranges::count(noted, "beat"), 1) << "one heartbeat";
    EXPECT_EQ(std::ranges::count(noted, "sdk facade"), 0) << "the first manager keeps the facade";
}

TEST_F(StartUpTest, AMissingEmptyOrCorruptAssemblyIsLoggedAndTheEngineGoesOn) {
    // The case without a file has to stay first, because the other two write an assembly that
    // remains for the cases after them.
    const std::pair<std::optional<std::string>, std::vector<const char*>> cases[] = {
        {std::nullopt, {"", "loading the script assembly failed", "key not found"}},
        {"", {"loading the script assembly failed", "key not found"}},
        {"corrupt", {"loading the script assembly failed", "key not found"}},
    };
    for (const auto& [assembly, expected] : cases) {
        if (assembly) {
            installAssembly(*assembly);
        }
        startApp();
        runFrames(2);
        const auto errors = m_log.errors();
        // The sizes are compared first and end the test on a mismatch, as the loop below uses the
        // index into the errors for the expected texts too.
        ASSERT_EQ(errors.size(), expected.size()) << (assembly ? *assembly : "missing");
        for (std::size_t i = 0; i < errors.size(); ++i) {
            EXPECT_THAT(errors[i], HasSubstr(expected[i]));
        }
    }
}

TEST_F(StartUpTest, ADamagedDownloadedAssemblyGivesWayToTheInstalledOne) {
    installModules(fixtureModules());
    // The good assembly is the installed one and the damaged one lies in the download folder,
    // listed in its version file. The downloaded one is tried first, so one error for it and one
    // warning about the fallback are expected.
    installAssembly("damaged", m_downloads);
    engine::files::write(m_downloads + "/VersionFile.txt", "\xEF\xBB\xBFhotfix/HotFix_Common.dll,0,1\n1");
    startApp("First");
    runFrames(1);
    EXPECT_THAT(calls(), Contains("start on First first"));
    EXPECT_THAT(m_log.errors(), ElementsAre(HasSubstr("loading the script assembly failed")));
    EXPECT_THAT(m_log.warnings(), ElementsAre(HasSubstr("the installed one is used")));
}

TEST_F(StartUpTest, AMissingFacadeAndAFacadeThatFailsEveryFrameAreLoggedEveryTime) {
    // Three faults in one module: the start facade's update raises an error, the main facade has
    // no update method, and the room facade does not exist at all.
    installModules({{"broken", R"(
        local Start = class("HotFix_View.StartAppFacade", Facade)
        function Start:OnUpdate() error("no way") end
        class("HotFix_View.MainFacade", Facade))"}});
    startApp();
    engine::Object::create("main").addComponent(*engine::Type::named("MainUI"));
    engine::Object::create("room").addComponent(*engine::Type::named("RoomUI"));
    runFrames(3);
    const auto errors = m_log.errors();
    EXPECT_THAT(errors, Contains(HasSubstr("HotFix_View.RoomFacade")));
    EXPECT_EQ(std::ranges::count_if(errors, [](const auto& e) { return e.find("broken.lua:3: no way") == 0; }), 3);
    EXPECT_EQ(std::ranges::count_if(errors, [](const auto& e) { return e.find("no script method") != e.npos; }), 3);
}

TEST_F(StartUpTest, StartUpAppliesTheCanvasRule) {
    installModules(fixtureModules());
    engine::Object& canvas = engine::Object::create("Canvas");
    auto& scaler = canvas.addComponent<engine::UiScaler>();
    // Starts from a value that the rule does not produce, so that finding 0 or 1 afterwards proves
    // that start-up wrote it.
    scaler.matchWidthOrHeight = 0.5F;
    canvas.addComponent<StartAppUI>();
    // The rule itself is the canvas's; start-up only applies it.
    EXPECT_THAT(scaler.matchWidthOrHeight, testing::AnyOf(0.0F, 1.0F));
}

/// The stand-in update server with a folder of releases, each a set of packages and its own manifest.
class Releases {
public:
    using Packages = std::map<std::string, std::string>;

    // m_folder is declared before m_server, so the folder exists by the time the server starts on
    // it. The server's port is known only then, which is why the configuration is written last.
    explicit Releases(const std::string& folder) : m_folder(makeFolder(folder)), m_server({}, folder) {
        GameConfig::Server = "127.0.0.1:" + std::to_string(m_server.port());
    }

    /// Makes `name` the current release, whose packages are given by path with their JSON.
    void publish(const std::string& name, const Packages& packages, const engine::Manifest::Table& manifest) const {
        const std::string base = m_folder + "/Android/1.4";
        std::string versionFile;
        // Writes a file of the release and adds its line to the version file, with the MD5 of
        // exactly the bytes written.
        const auto add = [&](const std::string& file, const std::string& bytes) {
            engine::files::write(base + "/" + name + "/" + file, bytes);
            versionFile += file + "," + VersionHelper::md5Of(bytes) + "," + name + "\n";
        };
        // The manifest goes through the same step as the packages, so the client downloads and
        // checks it like one of them.
        add(engine::Manifest::kPackageName, engine::Manifest(manifest).encode());
        for (const auto& [path, json] : packages) {
            // Files are stored and listed under the lower-case path, while the package itself
            // keeps the path as it was given.
            add(engine::lowerCase(path), engine::PackageContent{path, json}.encode());
        }
        engine::files::write(base + "/" + name + "/VersionFile.txt", versionFile + name);
        // This one file names the current release, so writing it anew moves clients from "r2" to
        // "r3". It comes last, when the files it leads to are in place.
        engine::files::write(base + "/update.txt", "http://" + GameConfig::Server + ",1,1.4," + name);
    }

private:
    static std::string makeFolder(const std::string& folder) {
        std::filesystem::create_directories(folder);
        return folder;
    }

    std::string m_folder;
    standin::UpdateServer m_server;
};

TEST_F(StartUpTest, AnUpdatedManifestStartSceneAndTemplateAreWhatTheNextStartsLoad) {
    installTemplate("scenes/StartAppScene.scene", R"({"objects": [{"name": "Canvas"}]})");
    m_engine.provide<engine::HttpClient>(std::make_shared<platform::CurlHttpClient>());
    const Releases releases(m_folder / "server");
    const auto update = [&] {
        bool done = false;
        // A failed check leaves done false, so the loop runs out and the expectation below reports
        // it.
        VersionMgr::instance->StartCheckVersion([&](bool success, bool) { done = success; });
        // 20000 frames with a pause of 200 microseconds each give the download at least 4 seconds
        // of real time.
        for (int frame = 0; frame < 20000 && !done; ++frame) {
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        EXPECT_TRUE(done);
    };

    engine::assets().setDecoder(".png", [](const engine::PackageContent& content) {
        return std::make_shared<engine::PictureAsset>(content.path, content.bytes);
    });
    // A release adds a picture to the start scene, which the new manifest names as its dependency.
    releases.publish("r2",
                     {{"scenes/StartAppScene.scene",
                       R"({"objects": [{"name": "Canvas"},
                          {"name": "Badge", "components": {"PictureHolder": {"pictures": ["Res/Images/Badge.png"]}}}]})"},
                      {"Res/Images/Badge.png", "a picture"}},
                     {{"scenes/startappscene.scene", {"res/images/badge.png"}}, {"res/images/badge.png", {}}});
    VersionMgr::create().GetClientVersion();
    update();

    // The next process.
    VersionMgr::instance.reset();
    StartScene::Initialize();
    runFrames(1);
    engine::Object* const badge = engine::world().find("Badge");
    ASSERT_NE(badge, nullptr);
    // A non-null entry shows that the picture was loaded along with the scene that refers to it.
    EXPECT_THAT(badge->component<PictureHolder>().pictures, ElementsAre(testing::NotNull()));

    // A later release changes the start scene again, and the start scene that follows within the process shows it.
    releases.publish("r3", {{"scenes/StartAppScene.scene", R"({"objects": [{"name": "Canvas"}, {"name": "Second"}]})"}},
                     {{"scenes/startappscene.scene", {}}});
    update();
    SimpleLoader::LoadScene(StartScene::kSceneName);
    runFrames(1);
    EXPECT_NE(engine::world().find("Second"), nullptr);
    // Badge belonged to release r2. Its absence shows that the scene was read anew and not taken
    // from what the process had already loaded.
    EXPECT_EQ(engine::world().find("Badge"), nullptr);
}

TEST_F(StartUpTest, TheStartHookLoadsTheStartSceneUnlessItIsActive) {
    installTemplate("scenes/StartAppScene.scene", R"({"objects": [{"name": "Canvas"}]})");
    StartScene::Initialize();
    runFrames(1);
    EXPECT_EQ(engine::world().activeSceneName(), "StartAppScene");
    // The start scene is already active, so this call must not load it again, and one root object
    // remains.
    StartScene::Initialize();
    runFrames(1);
    EXPECT_EQ(engine::world().roots().size(), 1);
}

} // namespace
} // namespace kelvarra::test
