#pragma once

#include "standin/ListenAddress.h"

#include <memory>
#include <string>

namespace kelvarra::standin {

/// The update server: serves a folder over HTTP, on threads of its own.
///
///     Android/<app version>/update.txt                          <base url>,<type>,<app version>,<resource version>
///     Android/<app version>/<resource version>/VersionFile.txt  and the files that it lists
///
/// Where the folder has no "update.txt", or there is no folder, the answer is that there is no update.
class UpdateServer {
public:
    /// `folder` may be empty. Throws when it does not exist or the address cannot be bound.
    UpdateServer(const ListenAddress& address, const std::string& folder);
    ~UpdateServer();

    [[nodiscard]] int port() const;

private:
    struct Server;
    std::unique_ptr<Server> m_server;
};

} // namespace kelvarra::standin
