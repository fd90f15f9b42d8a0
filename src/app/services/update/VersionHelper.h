#pragma once

#include "app/services/update/FailureLog.h"
#include "app/services/update/VersionFileModel.h"

#include <string_view>

namespace kelvarra {

/// The version file's format: a line "path,md5,version" for each file, then the resource version without a line end.
class VersionHelper {
public:
    /// Adds the text's entries to `model`. At a line with fewer than three fields, or whose path would leave the
    /// download folder, it logs an error and returns false; the entries before it stay and the resource version is not
    /// set. The error goes to `failures` when given.
    static bool ParseVersionFile(std::string_view text, VersionFileModel& model, FailureLog* failures = nullptr);
    static std::string ConvertVersionFileToString(const VersionFileModel& model);

    /// The MD5 of a file as 32 lower-case digits; empty when it cannot be read.
    static std::string GetMd5Val(const std::string& path);
    static std::string md5Of(std::string_view bytes);

    /// Logs that a text from the update server, or its local copy, makes no sense, to `failures` when given.
    static void reportUnparseable(std::string_view content, FailureLog* failures = nullptr);
};

} // namespace kelvarra
