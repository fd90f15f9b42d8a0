#pragma once

#include "app/services/update/FailureLog.h"
#include "app/services/update/VersionFileModel.h"
#include "engine/core/Log.h"
#include "engine/http/Http.h"
#include "engine/world/Routine.h"

#include <optional>
#include <string_view>

namespace kelvarra {

enum class VersionType { None = 0, Res = 1, App = 2 };

/// Keeps the downloaded resources up to date with the update server, and knows which files have been downloaded.
///
/// A check repeats every failed request without limit, a second after the failure, and reports only success. It ends
/// without a callback when the server asks for a new application or a file cannot be written. A request fails when it
/// stalls or its body runs past the limits below; a file's body goes straight to its draft on the disk. Wherever the
/// process dies, each file is whole.
class VersionMgr : public std::enable_shared_from_this<VersionMgr> {
public:
    /// The server's answer "update.txt": base URL, version type, application version, resource version.
    struct VersionResultFromServer {
        std::string downloadBaseUrl;
        std::string appVersion;
        std::string serverResVersion;
        VersionType versionType = VersionType::None;

        /// An answer that makes no sense is logged and means no update.
        static VersionResultFromServer parse(std::string_view answer, FailureLog* failures = nullptr);
    };

    /// The current client; null before start-up.
    static inline std::shared_ptr<VersionMgr> instance;

    /// What a request for the answer or the version file may cost; those are kept in memory.
    static inline engine::HttpLimits textLimits;
    /// What the download of a listed file may cost.
    static inline engine::HttpLimits fileLimits{.mostBytes = std::size_t{1} << 30};

    /// Makes a new client the current one.
    static VersionMgr& create() { return *(instance = std::make_shared<VersionMgr>()); }

    /// Reads the local version file, unless this client has one already.
    void GetClientVersion();

    /// The second flag says whether a file of the script assembly was downloaded.
    void StartCheckVersion(std::function<void(bool success, bool hotfixUpdated)> callback);
    void StartCheckVersion(std::function<void(bool success)> callback);
    /// Ends the check under way, with no callback: the player goes on with what is installed. Files it has put in
    /// place stay, but the local version file, which decides what is loaded, stays as it was.
    void StopCheckVersion() { m_check.stop(); }

    bool CheckFileIsInVersionFile(const std::string& path) const { return listedFile(path) != nullptr; }
    /// The local version file's entry of `path`, spelt exactly so; null when it lists no such file.
    const VersionFileInfo* listedFile(const std::string& path) const {
        return _lastVersionFile ? _lastVersionFile->find(path) : nullptr;
    }

    const std::string& resVersion() const { return _resVersion; }

private:
    /// Takes the body of a successful request, or refuses it.
    using BodyHandler = std::function<bool(const std::string& body)>;

    /// Repeats a request until `accept` takes its body, a second after a failure or a refusal.
    static engine::Routine fetch(std::string url, BodyHandler accept);

    /// `self` keeps a client that start-up has replaced alive until its check ends.
    engine::Routine runCheck(std::shared_ptr<VersionMgr> self, std::function<void(bool, bool)> callback);
    engine::Routine fetchAnswer();
    engine::Routine fetchServerVersionFile();
    void GenerateUpdateFilesList();
    engine::Routine DownloadUpdateFiles();
    /// Whether the file came and was put in its place; false when it could not be written.
    engine::Routine downloadFile(const std::string& path, const VersionFileInfo& info, bool& written);
    bool adoptServerVersion();
    static bool WriteUpdateFileToDisk(const std::string& path, std::string_view bytes);

    std::string _appVersion = "1.0";
    std::string _resVersion = "0.0";
    std::optional<VersionFileModel> _lastVersionFile;
    VersionFileModel _versionFileOnServer;
    VersionResultFromServer _serverResult;
    std::vector<VersionFileModel::Entry> _needUpdateFileList;
    std::size_t _downloadIndex = 0;
    bool m_bHotfixUpdated = false;
    engine::RoutineHandle m_check;
    FailureLog m_unparseable{engine::log::error};
    FailureLog m_badDownloads{engine::log::info};

    /// The application's own version, which names its folder on the update server, once a finished update has put the
    /// server's in `VersionConfig::app_version`.
    static inline std::optional<std::string> s_ownAppVersion;
};

} // namespace kelvarra
