/*
 * Helpers for lists of pointers: they compare addresses, search from the front and leave the other
 * entries in their order.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace kelvarra {

template <typename T>
bool holds(const std::vector<T*>& list, const T* entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

template <typename T>
void appendOnce(std::vector<T*>& list, T* entry) {
    if (!holds(list, entry)) {
        list.push_back(entry);
    }
}

/// Further occurrences stay.
template <typename T>
void removeFirst(std::vector<T*>& list, const T* entry) {
    // The test is needed because erasing `end()` is undefined behaviour; an absent entry changes
    // nothing.
    if (const auto found = std::find(list.begin(), list.end(), entry); found != list.end()) {
        list.erase(found);
    }
}

} // namespace kelvarra
