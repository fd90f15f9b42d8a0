#include "engine/core/Files.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <system_error>

namespace kelvarra::engine {
namespace {

/// Saves past a file-size limit of a few bytes, and ends the process with 0 when that fails as it should.
[[noreturn]] void writePastTheLimit(const std::string& path) {
    files::failWritesPastTheSizeLimit();
    const rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
        files::write(path, std::string(4096, 'x'));
    } catch (const std::system_error& failure) {
        std::_Exit(failure.code() == std::errc::file_too_large ? 0 : 2);
    }
    std::_Exit(1);
}

// Under a file-size limit, as under a full disk, saving fails with an error that the caller logs, and the old content
// stays; without the program's set-up the write would end the process with a signal.
TEST(FilesDeathTest, AWritePastTheSizeLimitFailsAndKeepsTheOldContent) {
    const test::TempFolder folder;
    const std::string path = folder / "preferences.json";
    files::write(path, "{}");
    EXPECT_EXIT(writePastTheLimit(path), testing::ExitedWithCode(0), "");
    EXPECT_EQ(files::read(path), "{}");
    EXPECT_FALSE(files::exists(path + ".part"));
}

} // namespace
} // namespace kelvarra::engine
