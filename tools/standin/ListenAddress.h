#pragma once

#include <string>

namespace kelvarra::standin {

/// Where a stand-in listens.
struct ListenAddress {
    std::string host = "127.0.0.1"; ///< Numeric IPv4.
    int port = 0;                   ///< 0 lets the system pick one.
};

} // namespace kelvarra::standin
