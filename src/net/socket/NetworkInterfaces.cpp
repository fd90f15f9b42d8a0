#include "net/socket/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace kelvarra {

bool hasNetworkInterface(const ifaddrs* interfaces) {
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        const bool isUp = (entry->ifa_flags & IFF_UP) != 0;
        const bool isLoopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        if (isUp && !isLoopback && entry->ifa_addr != nullptr) {
            return true;
        }
    }
    return false;
}

/// A list that cannot be had counts as no network; the watchdog asks again on its next tick.
bool hasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(interfaces, &freeifaddrs);
    return hasNetworkInterface(owned.get());
}

} // namespace kelvarra
