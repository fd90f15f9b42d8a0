#pragma once

#include "app/services/update/VersionFileModel.h"
#include "engine/world/Routine.h"

#include <optional>
#include <string_view>

namespace kelvarra {

enum class VersionType { None = 0, Res = 1, App = 2 };

/// Keeps the downloaded resources up to date with the update server, and knows which files have been downloaded.
///
/// A check repeats every failed request without limit and reports only success. It ends without a callback when the
/// server asks for a new application or a file cannot be written. Wherever the process dies, each file is whole.
class VersionMgr : public std::enable_shared_from_this<VersionMgr> {
public:
    /// The server's answer "update.txt": base URL, version type, application version, resource version.
    struct VersionResultFromServer {
        std::string downloadBaseUrl;
        std::string appVersion;
        std::string serverResVersion;
        VersionType versionType = VersionType::None;

        /// An answer that makes no sense is logged and means no update.
        static VersionResultFromServer parse(std::string_view answer);
    };

    /// The current client; null before start-up.
    static inline std::shared_ptr<VersionMgr> instance;

    /// Makes a new client the current one.
    static VersionMgr& create() { return *(instance = std::make_shared<VersionMgr>()); }

    /// Reads the local version file, unless this client has one already.
    void GetClientVersion();

    /// The second flag says whether a file of the script assembly was downloaded.
    void StartCheckVersion(std::function<void(bool success, bool hotfixUpdated)> callback);
    void StartCheckVersion(std::function<void(bool success)> callback);

    bool CheckFileIsInVersionFile(const std::string& path) const {
        return _lastVersionFile && _lastVersionFile->find(path) != nullptr;
    }

    const std::string& resVersion() const { return _resVersion; }

private:
    /// Takes the body of a successful request, or refuses it.
    using BodyHandler = std::function<bool(const std::string& body)>;

    /// Repeats a request until `accept` takes its body: `retryDelay` after a failure, a second after a refusal.
    static engine::Routine fetch(std::string url, float retryDelay, BodyHandler accept);

    /// `self` keeps a client that start-up has replaced alive until its check ends.
    engine::Routine runCheck(std::shared_ptr<VersionMgr> self, std::function<void(bool, bool)> callback);
    engine::Routine fetchAnswer();
    engine::Routine fetchServerVersionFile();
    void GenerateUpdateFilesList();
    engine::Routine DownloadUpdateFiles();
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
};

} // namespace kelvarra
