#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace kelvarra::engine {

/// Outlives what it stands for and says whether that is still alive.
using Lifeline = std::shared_ptr<const bool>;

/// The base of everything that can be destroyed while others still refer to it.
class Mortal {
public:
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;
    virtual ~Mortal() { die(); }

    bool alive() const { return *m_alive; }
    Lifeline lifeline() const { return m_alive; }

protected:
    Mortal() = default;

    /// Turns every handle null.
    void die() { *m_alive = false; }

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

[[noreturn]] void throwNullHandle(const std::type_info& pointerType, bool wasDestroyed);

/// A reference that turns null when its target is destroyed, and throws when it is used null.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_target(target), m_lifeline(target ? target->lifeline() : nullptr) {}
    Handle(T& target) : Handle(&target) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : Handle(other.get()) {}

    T* get() const { return m_lifeline && *m_lifeline ? m_target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) {
            throwNullHandle(typeid(T*), m_lifeline != nullptr);
        }
        return *m_target;
    }

    friend bool operator==(const Handle& left, const Handle& right) { return left.get() == right.get(); }

private:
    T* m_target = nullptr;
    Lifeline m_lifeline;
};

} // namespace kelvarra::engine
