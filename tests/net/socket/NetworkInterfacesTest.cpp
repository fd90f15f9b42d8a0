/*
 * Feeds `hasNetworkInterface` hand-built `ifaddrs` lists in place of those of the machine, so the
 * result doesn't depend on where the test runs.
 */
#include "net/socket/NetworkInterfaces.h"

#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <vector>

namespace kelvarra {
namespace {

struct Interface {
    unsigned flags;
    bool hasAddress;
};

/// Links the interfaces into a list as the system hands it over.
class InterfaceList {
public:
    // The vector gets its full size at once, because the entries point at each other and growth
    // would move them. They also share `m_address`, so a copied list would still point into its
    // source.
    explicit InterfaceList(const std::vector<Interface>& interfaces) : m_entries(interfaces.size()) {
        for (std::size_t i = 0; i < interfaces.size(); ++i) {
            m_entries[i].ifa_flags = interfaces[i].flags;
            m_entries[i].ifa_addr = interfaces[i].hasAddress ? reinterpret_cast<sockaddr*>(&m_address) : nullptr;
            m_entries[i].ifa_next = i + 1 < interfaces.size() ? &m_entries[i + 1] : nullptr;
        }
    }

    const ifaddrs* first() const { return m_entries.empty() ? nullptr : m_entries.data(); }

private:
    sockaddr_in m_address{.sin_family = AF_INET};
    std::vector<ifaddrs> m_entries;
};

TEST(NetworkInterfaces, OnlyAnInterfaceBeyondLoopbackThatIsUpWithAnAddressCounts) {
    constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
    // One interface has to meet every condition by itself. In the sixth case one has an address
    // but is down, one is loopback and one lacks an address, so the list as a whole has everything
    // and still doesn't count.
    const struct {
        std::vector<Interface> interfaces;
        bool reachable;
    } cases[] = {
        {{}, false},
        {{{kUp | IFF_LOOPBACK, true}}, false},
        {{{kUp | IFF_LOOPBACK, true}, {kUp, true}}, true},
        {{{kUp, false}}, false},
        {{{IFF_BROADCAST, true}}, false},
        {{{IFF_BROADCAST, true}, {kUp | IFF_LOOPBACK, true}, {kUp, false}}, false},
        {{{kUp, false}, {kUp, true}}, true},
    };
    for (const auto& [interfaces, reachable] : cases) {
        EXPECT_EQ(hasNetworkInterface(InterfaceList(interfaces).first()), reachable)
            << "with " << interfaces.size() << " interfaces";
    }
}

} // namespace
} // namespace kelvarra
