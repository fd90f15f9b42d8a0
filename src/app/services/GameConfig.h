#pragma once

#include <glm/vec3.hpp>

#include <string>

namespace kelvarra {

struct GameConfig {
    /// The update server, as "host:port".
    static inline std::string Server = "127.0.0.1:1200";
    /// The hall server's numeric IPv4 address.
    static inline std::string TcpClient = "127.0.0.1";
    static inline int TcpPort = 2000;

    /// Where pooled and hidden objects are parked, out of every camera's sight.
    static constexpr glm::vec3 InvalidPosition{1000, -15, 0};
};

} // namespace kelvarra
