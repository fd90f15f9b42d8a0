#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvarra {

/// Logs a failure that comes back again and again once, and then only how often it came: at the 10th time, the 100th
/// and so on. A line never runs past `kLongestLine` characters, however long what failed is.
class FailureLog {
public:
    using Writer = void (*)(std::string_view);

    static constexpr std::size_t kLongestLine = 300;

    explicit FailureLog(Writer write) : m_write(write) {}

    void failed(std::string_view what);
    /// The next failure is news again.
    void succeeded();

    /// `text` cut to `kLongestLine` characters, saying how long it was.
    static std::string shortened(std::string_view text);

private:
    Writer m_write;
    std::string m_last;
    std::uint64_t m_times = 0;
    std::uint64_t m_nextCount = 10;
};

} // namespace kelvarra
