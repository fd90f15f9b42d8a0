#pragma once

struct ifaddrs;

namespace kelvarra {

/// Whether the device can reach a network: some interface other than loopback is up and has an address.
bool hasNetworkInterface();

/// The same answer for a list of interfaces as the system gives it, which may be null.
bool hasNetworkInterface(const ifaddrs* interfaces);

} // namespace kelvarra
