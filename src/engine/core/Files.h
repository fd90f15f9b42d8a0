#pragma once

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

/// Makes a write past the process's file-size limit fail with EFBIG, as a write to a full disk fails, instead of
/// ending the process with a signal. The program calls it once at its start.
void failWritesPastTheSizeLimit();

/// Whether `path`, appended to a folder, names something inside it: not empty, not absolute, no ".." step, no NUL.
bool staysInside(std::string_view path);

} // namespace kelvarra::engine::files
