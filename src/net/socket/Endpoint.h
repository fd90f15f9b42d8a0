#pragma once

#include <asio/ip/address_v4.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace kelvarra {

/// The endpoint of a numeric IPv4 address and a port; anything else is an error. No name is ever looked up.
template <typename Protocol>
typename Protocol::endpoint makeEndpoint(const std::string& address, int port) {
    asio::error_code error;
    const asio::ip::address_v4 parsed = asio::ip::make_address_v4(address, error);
    if (error || !std::in_range<std::uint16_t>(port)) {
        throw std::invalid_argument("not a numeric IPv4 address and port: " + address + ":" + std::to_string(port));
    }
    return {parsed, static_cast<std::uint16_t>(port)};
}

} // namespace kelvarra
