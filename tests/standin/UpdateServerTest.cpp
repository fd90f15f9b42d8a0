/*
 * Asks an UpdateServer on a local port for a file of its folder, for a path that climbs out of it
 * and for an update list.
 */
#include "standin/UpdateServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace kelvarra::standin {
namespace {

TEST(StandInUpdateServer, ServesItsFolderOnlyAndOtherwiseOffersNoUpdate) {
    const UpdateServer server({}, KELVARRA_SOURCE_DIR "/tests/standin");
    httplib::Client http("127.0.0.1", server.port());
    const auto get = [&http](const std::string& path) {
        const httplib::Result result = http.Get(path);
        // A request that fails gives an empty response, so the expectation fails instead of a
        // missing value being read.
        return result ? result.value() : httplib::Response();
    };

    EXPECT_TRUE(get("/CMakeLists.txt").body.starts_with("kelvarra_tests"));
    EXPECT_EQ(get("/../../CMakeLists.txt").status, 404);
    EXPECT_EQ(get("/Android/1.4/update.txt").body, "http://127.0.0.1:" + std::to_string(server.port()) + ",0,1.4,0");
}

} // namespace
} // namespace kelvarra::standin
