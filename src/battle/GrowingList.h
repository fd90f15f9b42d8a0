#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace kelvarra {

/// A walk over a list of pointers that may grow or shrink meanwhile. It goes by index and reads the size before each
/// step, so it reaches what is appended and skips one entry for each earlier one removed, alike on every client.
template <typename T>
class GrowingList {
public:
    explicit GrowingList(const std::vector<T*>& list) : m_list(&list) {}

    GrowingList begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    T* operator*() const { return (*m_list)[m_index]; }
    void operator++() { ++m_index; }
    bool operator==(std::default_sentinel_t /*end*/) const { return m_index >= m_list->size(); }

private:
    const std::vector<T*>* m_list;
    std::size_t m_index = 0;
};

} // namespace kelvarra
