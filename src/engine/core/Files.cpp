#include "engine/core/Files.h"

#include "engine/core/Strings.h"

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

bool writeThroughToDisk(const std::string& path, std::string_view bytes) {
    const OpenFile file(std::fopen(path.c_str(), "wb"), std::fclose);
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0;
}

} // namespace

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
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    const std::string draft = path + ".part";
    if (!writeThroughToDisk(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        unlink(draft.c_str());
        throw std::system_error(cause, std::generic_category(), "cannot write " + path);
    }
}

void failWritesPastTheSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

bool staysInside(std::string_view path) {
    return !path.empty() && path.front() != '/' && path.find('\0') == std::string_view::npos &&
           std::ranges::count(split(path, '/'), "..") == 0;
}

} // namespace kelvarra::engine::files
