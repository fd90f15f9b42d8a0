/*
 * Tests the update check from the first request to the files on disk. A check asks for update.txt,
 * which names an address and the versions, then for VersionFile.txt, which lists a hash for each
 * file, and then for the files that differ. UpdateTest runs this against a local HTTP server that
 * can be told to fail, through a client that finishes each transfer within one frame, so pauses
 * can be measured in simulated time. KilledUpdateTest answers from memory instead and lets a
 * forked process die in the middle of a write. The last test covers the parser of the version file
 * alone.
 */
#include "app/services/GameConfig.h"
#include "app/services/update/VersionConfig.h"
#include "app/services/update/VersionHelper.h"
#include "app/services/update/VersionMgr.h"
#include "engine/core/Files.h"
#include "platform/http/CurlHttpClient.h"
#include "support/EngineTest.h"

#include <httplib.h>
#include <sys/resource.h>

#include <csignal>
#include <thread>

namespace kelvarra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Release = std::map<std::string, std::string>;

// A check that downloads this file reports new scripts instead of plain success.
constexpr const char* kAssembly = "hotfix/HotFix_Common.dll";

// Writes one line for each file in the order of the map and the version last, with no line end
// after it. For a file "a" and version "r2" that is "a,", 32 hexadecimal digits, ",v" and a line
// end, then "r2".
std::string versionFileOf(const Release& release, const std::string& version) {
    std::string text;
    for (const auto& [path, bytes] : release) {
        text += path + "," + VersionHelper::md5Of(bytes) + ",v\n";
    }
    return text + version;
}

/// Serves files by name over real HTTP, and can misbehave once for each fault that is queued.
class FileServer {
public:
    using Fault = std::function<void(httplib::Response&)>;

    FileServer() {
        // The name is whatever follows the version folder, so it may contain slashes itself, as in
        // "res/a b.txt".
        m_http.Get(".*/(?:1\\.4|1\\.5|v|r2)/(.*)",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       // The lock covers only this handler. A content provider runs after it has
                       // returned, so a body that is held open does not block set or asked.
                       const std::scoped_lock lock(m_mutex);
                       const std::string name = m_asked.emplace_back(request.matches[1]);
                       // Only the version the application was built with may ask for update.txt. A
                       // client that asks under 1.5 after an update gets 404, though the request
                       // is still recorded.
                       if (name == "update.txt" && !request.path.ends_with("/1.4/update.txt")) {
                           response.status = 404;
                       } else if (const auto fault = m_faults.find(name); fault != m_faults.end()) {
                           // Extracting takes the fault out of the queue before it runs, and the
                           // extracted node keeps the function alive during the call.
                           m_faults.extract(fault).mapped()(response);
                       } else {
                           // An unknown name is answered with an empty body and status 200, since
                           // the lookup creates the entry.
                           response.set_content(m_files[name], "text/plain");
                       }
                   });
        // One request per connection, so no idle connection holds a worker thread of the server.
        m_http.set_keep_alive_max_count(1);
        // Binding before the thread starts makes the port known to address as soon as the
        // constructor returns.
        m_port = m_http.bind_to_any_port("127.0.0.1");
        m_thread = std::jthread([this] { m_http.listen_after_bind(); });
        // Neither a request nor the stop in the destructor may come before the server runs.
        while (!m_http.is_running()) {
            std::this_thread::yield();
        }
    }
    ~FileServer() {
        // This comes before the stop, because the server thread cannot finish while a provider
        // still holds a response open.
        stopping = true;
        m_http.stop();
    }

    /// Tells a fault that keeps a response open to let go.
    std::atomic<bool> stopping = false;

    std::string address() const { return "127.0.0.1:" + std::to_string(m_port); }

    void set(const std::string& name, const std::string& bytes) {
        const std::scoped_lock lock(m_mutex);
        m_files[name] = bytes;
    }
    // The fields of update.txt are the address, the kind of answer, the application version and
    // the resource version. Kind 1 starts an update. Files of an earlier release stay on the
    // server.
    void publish(const Release& release) {
        set("update.txt", "http://" + address() + ",1,1.5,r2\r\n");
        set("VersionFile.txt", versionFileOf(release, "r2"));
        for (const auto& [path, bytes] : release) {
            set(path, bytes);
        }
    }
    void failOnce(const std::string& name, Fault fault) {
        const std::scoped_lock lock(m_mutex);
        m_faults.emplace(name, std::move(fault));
    }
    // Hands over the names and starts a new list, so each call tells only what was asked since the
    // last one.
    std::vector<std::string> asked() {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_asked, {});
    }

private:
    httplib::Server m_http;
    int m_port = 0;
    std::mutex m_mutex;
    Release m_files;
    std::multimap<std::string, Fault> m_faults;
    std::vector<std::string> m_asked;
    // Declared last so that it is destroyed first: it joins while the server, the mutex and the
    // maps still exist.
    std::jthread m_thread;
};

/// Sends bytes for as long as anyone takes them.
void endlessBody(httplib::Response& response) {
    // It never reports an end. It stops when a write fails because the client has closed the
    // connection.
    response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        const std::string block(4096, 'x');
        return sink.write(block.data(), block.size());
    });
}

std::function<void(httplib::Response&)> answerWith(std::string body) {
    return [body](httplib::Response& response) { response.set_content(body, "text/plain"); };
}

/// Finishes each request before it returns, so that simulated time does not depend on the speed of the machine.
class WaitingClient final : public engine::HttpClient {
public:
    // While outages is above zero, each call uses one up and goes to the dead port: with 2, the
    // first two requests fail and the third gets through. The list of urls keeps the address that
    // was asked for, not the replacement.
    std::unique_ptr<engine::HttpRequest> get(const std::string& url, const engine::HttpOptions& options) override {
        auto request =
            m_curl.get(std::exchange(outages, std::max(outages - 1, 0)) > 0 ? "http://127.0.0.1:1/" : url, options);
        // No frame runs during this wait, so a slow transfer adds nothing to the simulated clock.
        while (!request->done()) {
            std::this_thread::yield();
        }
        times.push_back(engine::frameTime().now());
        urls.push_back(url);
        return request;
    }

    /// So many requests go to a port where nothing listens.
    int outages = 0;
    std::vector<double> times;
    std::vector<std::string> urls;

private:
    platform::CurlHttpClient m_curl;
};

class UpdateTest : public test::EngineTest {
protected:
    // The client and the server address are set before VersionMgr is created and reads its
    // version.
    UpdateTest() {
        m_engine.provide<engine::HttpClient>(m_client);
        GameConfig::Server = m_server.address();
        VersionMgr::create().GetClientVersion();
    }
    // The instance goes before the members do, so nothing it still holds outlives the client and
    // the server.
    ~UpdateTest() override { VersionMgr::instance.reset(); }

    /// Runs a check for up to `seconds` of simulated time and tells what its callback got.
    std::string check(int seconds = 20) {
        // This text survives if the callback never runs, which sets a check that ends silently
        // apart from one that fails.
        std::string outcome = "no callback";
        VersionMgr::instance->StartCheckVersion([&](bool success, bool hotfix) {
            outcome = !success ? "failed" : hotfix ? "new scripts" : "done";
        });
        // A simulated second has 64 frames, so the default of 20 seconds runs 1280 of them.
        runFrames(seconds * 64);
        return outcome;
    }

    // Walks the whole test folder, not just the downloads. A file written outside the download
    // folder appears under a name that starts with "..", and a leftover temporary file appears
    // too, so comparing with a release finds both.
    Release onDisk() const {
        Release found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.path())) {
            if (entry.is_regular_file()) {
                found[entry.path().lexically_relative(m_downloads)] = *engine::files::read(entry.path());
            }
        }
        return found;
    }
    // Adds the list as the client saves it, with a byte order mark in front.
    static Release withVersionFile(Release release) {
        release["VersionFile.txt"] = "\xEF\xBB\xBF" + versionFileOf(Release(release), "r2");
        return release;
    }

    FileServer m_server;
    std::shared_ptr<WaitingClient> m_client = std::make_shared<WaitingClient>();
};

TEST_F(UpdateTest, LaterChecksInTheSameProcessFetchOnlyWhatChanged) {
    Release release{{kAssembly, "scripts"}, {"res/a b.txt", "a long first text"}};
    m_server.publish(release);
    EXPECT_EQ(check(), "new scripts");
    EXPECT_EQ(onDisk(), withVersionFile(release));
    EXPECT_EQ(VersionConfig::app_version + " " + VersionConfig::res_version, "1.5 r2");
    EXPECT_TRUE(VersionMgr::instance->CheckFileIsInVersionFile(kAssembly));

    // The new text is shorter than the old one, so remains of the old file would show in the
    // comparison.
    release["res/a b.txt"] = "short";
    m_server.publish(release);
    // Drops the requests of the first check. After that, the second check fetches one file and the
    // third none.
    m_server.asked();
    EXPECT_EQ(check(), "done");
    EXPECT_EQ(check(), "done");
    EXPECT_THAT(m_server.asked(),
                ElementsAre("update.txt", "VersionFile.txt", "res/a b.txt", "update.txt", "VersionFile.txt"));
    EXPECT_EQ(onDisk(), withVersionFile(release));
}

TEST_F(UpdateTest, OnlyAResourceAnswerStartsAnUpdate) {
    // Kind 0 means nothing to do, and kind 2 ends without a callback. Kind 1 needs all four fields
    // and an http address. An answer that cannot be used logs one error but still counts as done.
    const std::tuple<const char*, const char*, std::size_t> cases[] = {
        {"x,0,1.5,r2\r\n", "done", 0}, {"x,2,1.5,r2", "no callback", 0},    {"x,1,1.5", "done", 1},
        {"x,one,1.5,r2", "done", 1},   {"file:///etc,1,1.5,r2", "done", 1},
    };
    for (const auto& [answer, outcome, errors] : cases) {
        m_server.set("update.txt", answer);
        EXPECT_EQ(check(), outcome) << answer;
        EXPECT_THAT(m_server.asked(), ElementsAre("update.txt"));
        // Reading the errors empties the capture, so each count belongs to one case.
        EXPECT_THAT(m_log.errors(), testing::SizeIs(errors)) << answer;
    }
    EXPECT_THAT(onDisk(), testing::IsEmpty());
}

TEST_F(UpdateTest, EveryKindOfFailedRequestIsRepeatedAfterItsPause) {
    const Release release{{"a", "right"}};
    m_server.publish(release);
    m_client->outages = 2;
    m_server.failOnce("VersionFile.txt", answerWith("b,0,v\nhalf a line\nr2"));
    // The hash is right for an empty body, so only the path can be the reason for the refusal. The
    // backslash counts as a slash, which makes the path lead out of the folder.
    m_server.failOnce("VersionFile.txt", answerWith("..\\escaped," + VersionHelper::md5Of("") + ",v\nr2"));
    m_server.failOnce("a", [](httplib::Response& response) { response.status = 404; });
    m_server.failOnce("a", [](httplib::Response& response) {
        // Promises 100 bytes and breaks off after 5. Those 5 are the right content, so only the
        // missing length shows the failure.
        response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("right", 5);
            return false;
        });
    });
    m_server.failOnce("a", answerWith("wrong"));

    EXPECT_EQ(check(), "done");
    EXPECT_EQ(onDisk(), withVersionFile(release));
    EXPECT_THAT(m_log.errors(), ElementsAre(HasSubstr("half a line"), HasSubstr("escaped")));
    std::vector<int> pauses;
    for (std::size_t i = 1; i < m_client->times.size(); ++i) {
        ASSERT_GT(m_client->times[i], m_client->times[i - 1]) << "one request a frame at most";
        // The cast drops the fraction: the next request after a success comes a frame later and
        // gives 0, a repeat after a failure gives 1.
        pauses.push_back(static_cast<int>(m_client->times[i] - m_client->times[i - 1]));
    }
    // Ten requests: three for update.txt, three for VersionFile.txt and four for "a". Each 0 is
    // the step from one file to the next.
    EXPECT_THAT(pauses, ElementsAre(1, 1, 0, 1, 1, 0, 1, 1, 1));
}

TEST_F(UpdateTest, ABodyTooLongOrAStalledTransferFailsAndIsRepeated) {
    // The limits are static, so they are put back after the check for the tests that follow.
    const auto saved = std::pair(VersionMgr::textLimits, VersionMgr::fileLimits);
    VersionMgr::textLimits = {.mostBytes = 64 << 10, .slowestBytesPerSecond = 8, .stallSeconds = 1};
    VersionMgr::fileLimits = {.mostBytes = 256 << 10, .slowestBytesPerSecond = 8, .stallSeconds = 1};
    // Longer than a text may be: a file goes to the disk, not into memory.
    const Release release{{"a", "right"}, {"big", std::string(200 << 10, 'b')}};
    m_server.publish(release);
    m_server.failOnce("update.txt", endlessBody);
    m_server.failOnce("VersionFile.txt", [this](httplib::Response& response) {
        response.set_chunked_content_provider("text/plain",
                                              [this](std::size_t offset, httplib::DataSink& sink) -> bool {
                                                  // One byte starts the body and nothing follows, so
                                                  // the rate falls below 8 bytes a second until the
                                                  // client gives up.
                                                  if (offset == 0) {
                                                      sink.write("a", 1);
                                                  }
                                                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                                  return !m_server.stopping && sink.is_writable();
                                              });
    });
    m_server.failOnce("a", endlessBody);

    EXPECT_EQ(check(), "done");
    VersionMgr::textLimits = saved.first;
    VersionMgr::fileLimits = saved.second;
    EXPECT_EQ(onDisk(), withVersionFile(release));
    EXPECT_THAT(m_log.infos(), ElementsAre(HasSubstr("update.txt: the body is longer than 65536 bytes"),
                                           HasSubstr("VersionFile.txt: the transfer stalled"),
                                           HasSubstr("/a: the body is longer than 262144 bytes")));
}

TEST_F(UpdateTest, ARepeatedFailureIsLoggedOnceThenCountedInShortLines) {
    m_server.publish({{"a", "right"}});
    const std::string longLine(100000, 'x');
    // Of eleven equal failures the first and the tenth are logged and the eleventh is silent.
    for (int i = 0; i < 11; ++i) {
        m_server.failOnce("VersionFile.txt", answerWith(longLine + "\nr2"));
    }
    for (int i = 0; i < 10; ++i) {
        m_server.failOnce("a", [](httplib::Response& response) { response.status = 404; });
    }
    // The 21 failures each cost a pause of one second, more than the default 20 seconds allow.
    EXPECT_EQ(check(40), "done");

    const auto errors = m_log.errors();
    const auto infos = m_log.infos();
    EXPECT_THAT(errors, ElementsAre(testing::StartsWith("Can not parse last update file with content xxx"),
                                    testing::StartsWith("the same failure 10 times now: Can not parse")));
    EXPECT_THAT(infos, ElementsAre(HasSubstr("/a: HTTP 404"), HasSubstr("the same failure 10 times now: ")));
    for (const auto& line : {errors[0], errors[1], infos[0], infos[1]}) {
        EXPECT_LE(line.size(), 300) << line;
    }
    // The count is that of the uncut message: 44 characters of text and the 100000 of the bad
    // line, without the version line after it.
    EXPECT_THAT(errors[0], testing::EndsWith("(100044 characters)"));
}

TEST_F(UpdateTest, TheStartAfterNewScriptsAsksUnderTheApplicationsOwnVersion) {
    m_server.publish({{kAssembly, "scripts"}});
    EXPECT_EQ(check(), "new scripts");
    EXPECT_EQ(VersionConfig::app_version, "1.5");
    // The start scene that the new scripts run in makes a new client.
    VersionMgr::create().GetClientVersion();
    // The scripts are already on disk with the right hash, so this check has nothing to fetch and
    // does not report new scripts again.
    EXPECT_EQ(check(), "done");
    for (const std::string& url : m_client->urls) {
        EXPECT_THAT(url, testing::AnyOf(testing::Not(HasSubstr("update.txt")), HasSubstr("/Android/1.4/update.txt")));
    }
}

TEST_F(UpdateTest, AFailedWriteEndsTheCheckSilently) {
    m_server.publish({{"res/a", "a"}});
    engine::files::write(m_downloads + "/res", "a file where the folder should be");
    EXPECT_EQ(check(), "no callback");
    // Only the file in the way is left: no version file is saved when a download could not be
    // written.
    EXPECT_THAT(onDisk(), testing::SizeIs(1));
    EXPECT_THAT(m_log.infos(), ElementsAre(testing::StartsWith("write download file to disk exception ")));
}

/// Answers from memory, since a forked process has no server thread.
class MemoryClient final : public engine::HttpClient {
public:
    explicit MemoryClient(Release release) : m_files(std::move(release)) {
        // The right side is evaluated first and update.txt is added later, so neither of these two
        // names gets into the list.
        m_files["VersionFile.txt"] = versionFileOf(Release(m_files), "r2");
        m_files["update.txt"] = "http://memory,1,1.5,r2";
    }
    std::unique_ptr<engine::HttpRequest> get(const std::string& url, const engine::HttpOptions& options) override {
        // Only the part after the last slash is looked up, so a release for this client must have
        // names without folders.
        return engine::finishedRequest(m_files.at(url.substr(url.rfind('/') + 1)), options);
    }

private:
    Release m_files;
};

class KilledUpdateTest : public test::EngineTest {
protected:
    void updateTo(const Release& release) {
        m_engine.provide<engine::HttpClient>(std::make_shared<MemoryClient>(release));
        // A new instance stands for a new start of the program, which knows only what is on disk.
        VersionMgr::create().GetClientVersion();
        VersionMgr::instance->StartCheckVersion([](bool) {});
        runFrames(20);
    }
    std::string read(const std::string& name) const { return *engine::files::read(m_downloads + "/" + name); }

    /// The system kills the process in the middle of the first write that goes past `bytes`.
    void dieWhileUpdatingTo(const Release& release, rlim_t bytes) {
        // The signal would normally dump core, and this keeps the dying process from leaving such
        // a file.
        const rlimit noDump{0, 0};
        const rlimit size{bytes, bytes};
        setrlimit(RLIMIT_CORE, &noDump);
        // Going past the limit raises SIGXFSZ, which ends the process. The hard limit is lowered
        // too and cannot be raised again without privileges, so this may run only in the forked
        // child.
        setrlimit(RLIMIT_FSIZE, &size);
        updateTo(release);
    }
};

TEST_F(KilledUpdateTest, LeavesEveryFileWholeAndTheNextCheckFinishes) {
    const Release before{{"a", "old a"}, {"b", "old b"}};
    const Release after{{"a", std::string(20, 'a')}, {"b", std::string(40, 'b')}};
    // Limits 0 and 10 stop the write of "a" with its 20 bytes. Limit 30 lets "a" through and stops
    // "b" with its 40. Limit 50 lets both through and stops the version file, which has 79 bytes.
    for (const rlim_t bytes : {0, 10, 30, 50}) {
        updateTo(before);
        const std::string oldVersionFile = read("VersionFile.txt");
        EXPECT_EXIT(dieWhileUpdatingTo(after, bytes), testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_EQ(read("a"), (bytes < 20 ? before : after).at("a"));
        EXPECT_EQ(read("b"), (bytes < 40 ? before : after).at("b"));
        // The old list stays until all files are in place, so the next check still sees what is
        // left to do.
        EXPECT_EQ(read("VersionFile.txt"), oldVersionFile);

        updateTo(after);
        EXPECT_EQ(read("a") + read("b"), after.at("a") + after.at("b"));
        EXPECT_THAT(read("VersionFile.txt"), testing::EndsWith(versionFileOf(after, "r2")));
    }
}

TEST(VersionFile, KeepsFirstPositionsAndLastValues) {
    VersionFileModel model;
    ASSERT_TRUE(VersionHelper::ParseVersionFile("b\\x,1,v,extra\n\na,2,v\r\nb/x,3,w\n", model));
    // The second b/x replaces the values of the first but keeps its place. The backslash became a
    // slash, and the extra field and the empty line are gone. The carriage return stays part of
    // the value it followed.
    EXPECT_EQ(VersionHelper::ConvertVersionFileToString(model), "b/x,3,w\na,2,v\r\n");
    EXPECT_EQ(VersionHelper::md5Of("abc"), "900150983cd24fb0d6963f7d28e17f72");

    const test::LogCapture quiet;
    // An absolute path, an empty path, a path that climbs out of the folder after cancelling "a",
    // and a line with too few fields.
    for (const char* line : {"/etc/x,1,v\n", ",1,v\n", "a/../../x,1,v\n", "a,1\n"}) {
        EXPECT_FALSE(VersionHelper::ParseVersionFile(line, model)) << line;
    }
}

} // namespace
} // namespace kelvarra
