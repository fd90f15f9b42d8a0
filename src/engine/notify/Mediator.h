#pragma once

#include "engine/notify/Notification.h"

namespace kelvarra::engine {

/// Stands between a view and the notifications that concern it.
class Mediator {
public:
    explicit Mediator(std::string name = "Mediator", Value view = {})
        : m_name(std::move(name)), m_view(std::move(view)) {}
    virtual ~Mediator() = default;

    /// What it is registered under.
    virtual std::string name() const { return m_name; }
    /// The notifications it receives; asked once, when it is registered.
    virtual std::vector<std::string> interests() const { return {}; }
    /// Runs on the sender's thread.
    virtual void OnNotification(const Notification& /*notification*/) {}
    virtual void OnRegister() {}
    virtual void OnRemove() {}

    void setName(std::string name) { m_name = std::move(name); }
    const Value& view() const { return m_view; }
    void setView(Value view) { m_view = std::move(view); }

private:
    std::string m_name;
    Value m_view;
};

} // namespace kelvarra::engine
