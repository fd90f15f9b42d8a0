#pragma once

#include <utility>
#include <vector>

namespace kelvarra {

/// A handful of values by id, enumerated in the order of insertion.
template <typename Value>
class IdTable {
public:
    /// Null when there is no such id. The pointer lasts until the next insertion.
    const Value* find(int id) const {
        for (const auto& [key, value] : m_entries) {
            if (key == id) {
                return &value;
            }
        }
        return nullptr;
    }
    Value* find(int id) { return const_cast<Value*>(std::as_const(*this).find(id)); }
    bool contains(int id) const { return find(id) != nullptr; }

    /// Inserts a default value when there is no such id.
    Value& operator[](int id) {
        Value* const existing = find(id);
        return existing != nullptr ? *existing : m_entries.emplace_back(id, Value{}).second;
    }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<std::pair<int, Value>> m_entries;
};

} // namespace kelvarra
