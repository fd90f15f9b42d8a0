#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace kelvarra::engine::files {

/// Whether `path` names a regular file.
bool exists(const std::string& path);

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> read(const std::string& path);

/// Replaces the file's content, creating missing folders. The bytes are written beside the file and renamed into its
/// place, so a crash leaves the old content or the new. Throws std::system_error on failure.
void write(const std::string& path, std::string_view bytes);

/// A file's new content, written beside it as `path` + ".part" and renamed into its place by `commit`. A draft that is
/// not committed is removed.
class Draft {
public:
    /// Creates missing folders. Throws std::system_error when the draft cannot be made.
    explicit Draft(std::string path);
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft();

    /// False when the bytes cannot be written, as on a full disk.
    bool append(std::string_view bytes);
    /// Puts the bytes on the disk and the draft in the file's place. Throws std::system_error on failure.
    void commit();

private:
    [[noreturn]] void fail();
    void removeIfStillThere() const;

    std::string m_path;
    std::string m_draft;
    std::FILE* m_file = nullptr;
};

/// Makes a write past the process's file-size limit fail with EFBIG, as a write to a full disk fails, instead of
/// ending the process with a signal. The program calls it once at its start.
void failWritesPastTheSizeLimit();

/// Whether `path`, appended to a folder, names something inside it: not empty, not absolute, no ".." step, no NUL.
bool staysInside(std::string_view path);

} // namespace kelvarra::engine::files
