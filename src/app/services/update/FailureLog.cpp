#include "app/services/update/FailureLog.h"

namespace kelvarra {

void FailureLog::failed(std::string_view what) {
    const std::string line = shortened(what);
    if (line != m_last) {
        succeeded();
        m_last = line;
    }
    ++m_times;
    if (m_times == 1) {
        m_write(line);
    } else if (m_times == m_nextCount) {
        m_nextCount *= 10;
        m_write(shortened("the same failure " + std::to_string(m_times) + " times now: " + line));
    }
}

void FailureLog::succeeded() {
    m_last.clear();
    m_times = 0;
    m_nextCount = 10;
}

std::string FailureLog::shortened(std::string_view text) {
    if (text.size() <= kLongestLine) {
        return std::string(text);
    }
    const std::string tail = "... (" + std::to_string(text.size()) + " characters)";
    return std::string(text.substr(0, kLongestLine - tail.size())) + tail;
}

} // namespace kelvarra
