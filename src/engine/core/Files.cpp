/*
 * Replaces files whole: `write` makes a `Draft`, appends the bytes and commits it. The constructor
 * opens the draft, and `commit` flushes it and renames it over the target, after which nothing may
 * be appended. `m_file` is non-null just while a draft is pending, and the destructor and `fail`
 * go by it to clean up.
 */
#include "engine/core/Files.h"

#include "engine/core/Strings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace kelvarra::engine::files {
namespace {

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

} // namespace

Draft::Draft(std::string path) : m_path(std::move(path)), m_draft(m_path + ".part") {
    // A bare name such as "a.txt" has an empty parent path; made absolute first, it yields the
    // current folder.
    std::filesystem::create_directories(std::filesystem::absolute(m_path).parent_path());
    // A file of its own, so that an older draft of the same file that goes later does not take this one with it.
    unlink(m_draft.c_str());
    m_file = std::fopen(m_draft.c_str(), "wb");
    if (m_file == nullptr) {
        fail();
    }
}

Draft::~Draft() {
    if (m_file != nullptr) {
        // Goes before the close, because the comparison needs the open descriptor.
        removeIfStillThere();
        std::fclose(m_file);
    }
}

// Another draft of the same file may have taken over the name since, so the device and inode
// numbers must match before the name is unlinked.
void Draft::removeIfStillThere() const {
    struct stat mine {};
    struct stat there {};
    if (fstat(fileno(m_file), &mine) == 0 && stat(m_draft.c_str(), &there) == 0 && mine.st_dev == there.st_dev &&
        mine.st_ino == there.st_ino) {
        unlink(m_draft.c_str());
    }
}

bool Draft::append(std::string_view bytes) {
    // `fwrite` returns 0 for an item of size 0, so empty input is answered before it could pass
    // for a failure.
    return bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, m_file) == 1;
}

void Draft::commit() {
    // The order matters: the C buffer goes to the kernel, the kernel's data to the disk, and the
    // name changes last. Renaming earlier could leave a truncated file under the real name after a
    // crash. The first failing step stops the chain and leaves its `errno` for `fail`.
    if (std::fflush(m_file) != 0 || fdatasync(fileno(m_file)) != 0 ||
        std::rename(m_draft.c_str(), m_path.c_str()) != 0) {
        fail();
    }
    // The bytes are on the disk already.
    std::fclose(m_file);
    m_file = nullptr;
}

void Draft::fail() {
    // Taken first, since the clean-up below may overwrite `errno`.
    const int cause = errno;
    if (m_file != nullptr) {
        removeIfStillThere();
        std::fclose(m_file);
        m_file = nullptr;
    }
    throw std::system_error(cause, std::generic_category(), "cannot write " + m_path);
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> read(const std::string& path) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    const OpenFile file(failure ? nullptr : std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

void write(const std::string& path, std::string_view bytes) {
    Draft draft(path);
    if (!draft.append(bytes)) {
        const int cause = errno;
        throw std::system_error(cause, std::generic_category(), "cannot write " + path);
    }
    draft.commit();
}

void failWritesPastTheSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

bool staysInside(std::string_view path) {
    // Whole steps are compared, so "a/../b" is refused while "a..b" passes.
    return !path.empty() && path.front() != '/' && path.find('\0') == std::string_view::npos &&
           std::ranges::count(split(path, '/'), "..") == 0;
}

} // namespace kelvarra::engine::files
