/*
 * Pairs a name with a Value and offers two empty hooks for a subclass to override; the setters
 * only assign their members, so renaming or replacing the data runs neither hook.
 */
#pragma once

#include "engine/reflect/Value.h"

namespace kelvarra::engine {

/// Keeps a piece of the application's data under a name.
class Proxy {
public:
    explicit Proxy(std::string name = "Proxy", Value data = {}) : m_name(std::move(name)), m_data(std::move(data)) {}
    virtual ~Proxy() = default;

    virtual void OnRegister() {}
    virtual void OnRemove() {}

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const Value& data() const { return m_data; }
    void setData(Value data) { m_data = std::move(data); }

private:
    std::string m_name;
    Value m_data;
};

} // namespace kelvarra::engine
