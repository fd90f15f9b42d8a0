#include "app/services/update/VersionHelper.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <md5.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace kelvarra {

bool VersionHelper::ParseVersionFile(std::string_view text, VersionFileModel& model, FailureLog* failures) {
    const std::vector<std::string_view> lines = engine::split(text, '\n');
    for (const std::string_view line : std::span(lines).first(lines.size() - 1)) {
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string_view> fields = engine::split(line, ',');
        std::string path(fields[0]);
        std::ranges::replace(path, '\\', '/');
        if (fields.size() < 3 || !engine::files::staysInside(path)) {
            reportUnparseable(line, failures);
            return false;
        }
        model.set(path, {std::string(fields[1]), std::string(fields[2])});
    }
    model.resVersion = lines.back();
    return true;
}

std::string VersionHelper::ConvertVersionFileToString(const VersionFileModel& model) {
    std::string text;
    for (const auto& [path, info] : model.files()) {
        text += path + "," + info.md5 + "," + info.version + "\n";
    }
    return text + model.resVersion;
}

std::string VersionHelper::GetMd5Val(const std::string& path) {
    const auto bytes = engine::files::read(path);
    return bytes ? md5Of(*bytes) : std::string();
}

std::string VersionHelper::md5Of(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
}

void VersionHelper::reportUnparseable(std::string_view content, FailureLog* failures) {
    const std::string message = "Can not parse last update file with content " + std::string(content);
    if (failures != nullptr) {
        failures->failed(message);
    } else {
        engine::log::error(FailureLog::shortened(message));
    }
}

} // namespace kelvarra
