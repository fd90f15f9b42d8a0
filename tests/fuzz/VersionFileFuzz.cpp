/*
 * Parses the input as a server reply and as a version file, and aborts when a rule on the
 * resulting model is broken.
 */
#include "app/services/update/VersionHelper.h"
#include "app/services/update/VersionMgr.h"
#include "support/LogCapture.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

/// No accepted path leaves the download folder, and what is written reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kelvarra::VersionHelper;
    const kelvarra::test::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kelvarra::VersionMgr::VersionResultFromServer::parse(text);

    kelvarra::VersionFileModel model;
    VersionHelper::ParseVersionFile(text, model);
    for (const auto& entry : model.files()) {
        // Normalising resolves "..", so "a/../../x" becomes "/x" and fails, as does an absolute
        // path, which replaces "/data". The trailing slash rejects siblings such as "/database".
        if (!(std::filesystem::path("/data") / entry.first).lexically_normal().string().starts_with("/data/")) {
            std::abort();
        }
    }
    // Compares the two written texts, since the input itself may be laid out differently.
    const std::string written = VersionHelper::ConvertVersionFileToString(model);
    kelvarra::VersionFileModel reread;
    if (!VersionHelper::ParseVersionFile(written, reread) ||
        VersionHelper::ConvertVersionFileToString(reread) != written) {
        std::abort();
    }
    return 0;
}
