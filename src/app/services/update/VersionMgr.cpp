#include "app/services/update/VersionMgr.h"

#include "app/services/GameConfig.h"
#include "app/services/update/DownloadMgr.h"
#include "app/services/update/VersionConfig.h"
#include "app/services/update/VersionHelper.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <md5.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace kelvarra {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr float kRetrySeconds = 1;

std::string inDownloadFolder(const std::string& path) {
    return DownloadConfig::downLoadPath() + "/" + path;
}

std::optional<int> wholeNumber(std::string_view text) {
    text = engine::trimmed(text);
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    int number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    return failure == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

bool isWebAddress(std::string_view url) {
    const std::string lower = engine::lowerCase(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

/// Takes a listed file's body as it arrives: into its draft beside its place, and through the MD5.
class DownloadDraft final : public engine::HttpSink {
public:
    /// Throws std::system_error when the draft cannot be made.
    explicit DownloadDraft(const std::string& path) : m_file(path) { MD5Init(&m_md5); }

    bool take(std::string_view bytes) override {
        MD5Update(&m_md5, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        if (!m_file.append(bytes)) {
            m_writeFailure = std::strerror(errno);
            return false;
        }
        return true;
    }

    /// Once the request is done.
    std::string md5() {
        std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
        return MD5End(&m_md5, digits.data());
    }
    const std::string& writeFailure() const { return m_writeFailure; }
    void commit() { m_file.commit(); }

private:
    engine::files::Draft m_file;
    MD5_CTX m_md5{};
    std::string m_writeFailure;
};

void reportWriteFailure(std::string_view what) {
    engine::log::info("write download file to disk exception " + std::string(what));
}

} // namespace

VersionMgr::VersionResultFromServer VersionMgr::VersionResultFromServer::parse(std::string_view answer,
                                                                               FailureLog* failures) {
    std::string line(answer);
    std::erase_if(line, [](char letter) { return letter == '\r' || letter == '\n'; });
    const std::vector<std::string_view> fields = engine::split(line, ',');
    const std::optional<int> type = fields.size() >= 4 ? wholeNumber(fields[1]) : std::nullopt;
    if (!type || (static_cast<VersionType>(*type) == VersionType::Res && !isWebAddress(fields[0]))) {
        VersionHelper::reportUnparseable(answer, failures);
        return {};
    }
    const std::string version(fields[2]);
    return {std::string(fields[0]) + "/Android/" + version, version, std::string(fields[3]),
            static_cast<VersionType>(*type)};
}

void VersionMgr::GetClientVersion() {
    _appVersion = s_ownAppVersion.value_or(VersionConfig::app_version);
    if (!_lastVersionFile) {
        std::string text = engine::files::read(inDownloadFolder(VersionConfig::VersionFileName)).value_or("");
        text.erase(0, text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
        if (!text.empty()) {
            VersionHelper::ParseVersionFile(text, _lastVersionFile.emplace());
            VersionConfig::res_version = _lastVersionFile->resVersion;
        }
    }
    _resVersion = _lastVersionFile ? _lastVersionFile->resVersion : VersionConfig::res_version;
}

void VersionMgr::StartCheckVersion(std::function<void(bool)> callback) {
    StartCheckVersion([callback = std::move(callback)](bool success, bool /*hotfixUpdated*/) {
        if (callback) {
            callback(success);
        }
    });
}

void VersionMgr::StartCheckVersion(std::function<void(bool, bool)> callback) {
    // Two checks would share one download list, so the new one takes over.
    m_check.stop();
    m_bHotfixUpdated = false;
    m_check = DownloadMgr::instance().startRoutine(runCheck(shared_from_this(), std::move(callback)));
}

engine::Routine VersionMgr::runCheck([[maybe_unused]] std::shared_ptr<VersionMgr> self,
                                     std::function<void(bool, bool)> callback) {
    co_await fetchAnswer();
    bool succeeded = _serverResult.versionType == VersionType::None;
    if (_serverResult.versionType == VersionType::Res) {
        co_await fetchServerVersionFile();
        GenerateUpdateFilesList();
        co_await DownloadUpdateFiles();
        succeeded = _downloadIndex == _needUpdateFileList.size() && adoptServerVersion();
    }
    if (succeeded && callback) {
        callback(true, m_bHotfixUpdated);
    }
}

engine::Routine VersionMgr::fetch(std::string url, BodyHandler accept) {
    // Shared, since the download goes on when this routine is stopped.
    const auto body = std::make_shared<std::optional<std::string>>();
    const DownloadMgr::Callback keepBody = [body](const engine::HttpRequest* request) {
        *body = request != nullptr ? std::optional(request->body()) : std::nullopt;
    };
    float delay = 0;
    do {
        const engine::RoutineHandle download =
            DownloadMgr::instance().Download(url, keepBody, delay, {.limits = textLimits});
        co_await download;
        delay = kRetrySeconds;
    } while (!*body || !accept(**body));
}

engine::Routine VersionMgr::fetchAnswer() {
    const std::string url = "http://" + GameConfig::Server + "/Android/" + _appVersion + "/update.txt";
    return fetch(url, [this](const std::string& body) {
        _serverResult = VersionResultFromServer::parse(body, &m_unparseable);
        return true;
    });
}

engine::Routine VersionMgr::fetchServerVersionFile() {
    const std::string url =
        _serverResult.downloadBaseUrl + "/" + _serverResult.serverResVersion + "/" + VersionConfig::VersionFileName;
    return fetch(url, [this](const std::string& body) {
        _versionFileOnServer = {};
        const bool parsed = VersionHelper::ParseVersionFile(body, _versionFileOnServer, &m_unparseable);
        if (parsed) {
            m_unparseable.succeeded();
        }
        return parsed;
    });
}

void VersionMgr::GenerateUpdateFilesList() {
    _needUpdateFileList.clear();
    for (const auto& [path, info] : _versionFileOnServer.files()) {
        const VersionFileInfo* const local = _lastVersionFile ? _lastVersionFile->find(path) : nullptr;
        const bool isCandidate = local == nullptr || local->md5 != info.md5;
        const std::string file = inDownloadFolder(path);
        if (isCandidate && !(engine::files::exists(file) && VersionHelper::GetMd5Val(file) == info.md5)) {
            _needUpdateFileList.emplace_back(path, info);
        }
    }
}

engine::Routine VersionMgr::DownloadUpdateFiles() {
    for (_downloadIndex = 0; _downloadIndex < _needUpdateFileList.size(); ++_downloadIndex) {
        const std::string path = _needUpdateFileList[_downloadIndex].first;
        const VersionFileInfo info = _needUpdateFileList[_downloadIndex].second;
        bool written = false;
        co_await downloadFile(path, info, written);
        if (!written) {
            co_return;
        }
        m_bHotfixUpdated = m_bHotfixUpdated || inDownloadFolder(path).find("HotFix") != std::string::npos;
    }
}

engine::Routine VersionMgr::downloadFile(const std::string& path, const VersionFileInfo& info, bool& written) {
    const std::string url = _serverResult.downloadBaseUrl + "/" + info.version + "/" + path;
    const std::string destination = inDownloadFolder(path);
    float delay = 0;
    for (;; delay = kRetrySeconds) {
        std::shared_ptr<DownloadDraft> draft;
        try {
            draft = std::make_shared<DownloadDraft>(destination);
        } catch (const std::exception& failure) {
            reportWriteFailure(failure.what());
            co_return;
        }
        // Shared, since the download goes on when this routine is stopped.
        const auto arrived = std::make_shared<bool>(false);
        const engine::RoutineHandle download = DownloadMgr::instance().Download(
            url, [arrived](const engine::HttpRequest* request) { *arrived = request != nullptr; }, delay,
            {.limits = fileLimits, .sink = draft});
        co_await download;
        if (!draft->writeFailure().empty()) {
            reportWriteFailure("cannot write " + destination + ": " + draft->writeFailure());
            co_return;
        }
        if (!*arrived) {
            continue;
        }
        if (draft->md5() != engine::lowerCase(info.md5)) {
            m_badDownloads.failed("the download of " + path + " does not have the listed MD5");
            continue;
        }
        try {
            draft->commit();
        } catch (const std::exception& failure) {
            reportWriteFailure(failure.what());
            co_return;
        }
        m_badDownloads.succeeded();
        written = true;
        co_return;
    }
}

bool VersionMgr::adoptServerVersion() {
    const std::string text =
        std::string(kByteOrderMark) + VersionHelper::ConvertVersionFileToString(_versionFileOnServer);
    if (!WriteUpdateFileToDisk(inDownloadFolder(VersionConfig::VersionFileName), text)) {
        return false;
    }
    _lastVersionFile = _versionFileOnServer;
    s_ownAppVersion = s_ownAppVersion.value_or(VersionConfig::app_version);
    VersionConfig::app_version = _serverResult.appVersion;
    VersionConfig::res_version = _serverResult.serverResVersion;
    return true;
}

bool VersionMgr::WriteUpdateFileToDisk(const std::string& path, std::string_view bytes) {
    try {
        engine::files::write(path, bytes);
        return true;
    } catch (const std::exception& failure) {
        reportWriteFailure(failure.what());
        return false;
    }
}

} // namespace kelvarra
