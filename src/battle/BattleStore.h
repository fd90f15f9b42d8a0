#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace kelvarra {

/// Owns the objects of a battle until the next one starts.
///
/// The dead are still referred to, by locks, orders, buffs, bullets and views. Nothing is freed while a battle lasts,
/// so all of those are plain pointers.
class BattleStore {
public:
    template <typename T, typename... Arguments>
    T& make(Arguments&&... arguments) {
        return adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    template <typename T>
    T& adopt(std::unique_ptr<T> object) {
        T& kept = *object;
        m_objects.push_back(Owned(object.release(), [](void* owned) { delete static_cast<T*>(owned); }));
        return kept;
    }

    void clear() { m_objects.clear(); }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;

    std::vector<Owned> m_objects;
};

} // namespace kelvarra
