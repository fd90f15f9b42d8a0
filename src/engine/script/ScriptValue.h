#pragma once

#include "engine/reflect/Value.h"
#include "engine/script/RecursiveLock.h"

#include <memory>
#include <mutex>

struct lua_State;

namespace kelvarra::engine::script {

class DomainCore;
struct ScriptType;

/// A Lua value that C++ holds: a table, a function, a script object or a script class. It keeps its identity while
/// the host passes it on, and it is released under the domain's lock from any thread. A weak one does not keep its
/// value alive: it is how a host object refers to the script object that owns it.
class ScriptValue final : public Foreign, public std::enable_shared_from_this<ScriptValue> {
public:
    enum class Kind { Table, Function, Object, Class };

    ScriptValue(std::shared_ptr<DomainCore> core, int reference, Kind kind, const ScriptType* type, bool weak = false);
    ~ScriptValue() override;

    /// A table becomes a list or a record, a function a host function, a script object its host object (or a record
    /// of its fields when it has none); a class becomes nil.
    Value expand() const override;

    Kind kind() const { return m_kind; }
    /// Of an object or class; null otherwise.
    const ScriptType* type() const { return m_type; }
    int reference() const { return m_reference; }
    bool weak() const { return m_weak; }
    const std::shared_ptr<DomainCore>& core() const { return m_core; }

private:
    /// The host object below this object on the stack, held together with this object.
    Value keptWithHost(lua_State* lua) const;

    std::shared_ptr<DomainCore> m_core;
    int m_reference;
    Kind m_kind;
    const ScriptType* m_type;
    bool m_weak;
};

using ScriptObject = std::shared_ptr<const ScriptValue>;

/// A script object owns its host object, which refers back to it weakly. What host code holds of such a host object
/// holds the script object too, so that the pair lives exactly as long as the host code or a script holds either.
Instance keptBy(ScriptObject object, Instance host);

inline Value valueOf(const ScriptObject& object) {
    return object ? Value(std::shared_ptr<const Foreign>(object)) : Value();
}

/// The script value that `value` is, or null.
inline ScriptObject scriptValueOf(const Value& value) {
    const auto* const own = dynamic_cast<const ScriptValue*>(value.foreign());
    return own != nullptr ? own->shared_from_this() : nullptr;
}

} // namespace kelvarra::engine::script
