#pragma once

#include "engine/world/Object.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace kelvarra::engine {

/// Every live `T`, in the order they were made: a member joins when it is made and leaves when it is destroyed, so
/// that a question asked every frame walks the members rather than the whole world.
template <class T>
class LiveList {
public:
    static void join(T* member) { members().push_back(member); }
    static void leave(T* member) { std::erase(members(), member); }
    static std::span<T* const> all() { return members(); }

private:
    static std::vector<T*>& members() {
        static std::vector<T*> list;
        return list;
    }
};

/// Puts `members` in the order of a walk of the world, roots in their order and each parent before its children, as
/// the world's own searches find them. Objects on one path keep their order.
template <class T>
void sortByTree(std::vector<T*>& members) {
    std::vector<std::pair<std::vector<std::size_t>, T*>> keyed;
    keyed.reserve(members.size());
    for (T* const member : members) {
        std::vector<std::size_t> steps;
        for (const Object* at = &member->object(); at != nullptr; at = at->parent()) {
            steps.push_back(at->siblingIndex());
        }
        std::ranges::reverse(steps);
        keyed.emplace_back(std::move(steps), member);
    }
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) -> const auto& { return entry.first; });
    std::ranges::transform(keyed, members.begin(), [](const auto& entry) { return entry.second; });
}

} // namespace kelvarra::engine
