#include "engine/script/ScriptValue.h"

#include "engine/script/DomainCore.h"

namespace kelvarra::engine::script {

ScriptValue::ScriptValue(std::shared_ptr<DomainCore> core, int reference, Kind kind, const ScriptType* type, bool weak)
    : m_core(std::move(core)), m_reference(reference), m_kind(kind), m_type(type), m_weak(weak) {}

ScriptValue::~ScriptValue() {
    const std::scoped_lock lock(m_core->mutex);
    if (!m_core->closing) {
        m_core->release(*this);
    }
}

Value ScriptValue::expand() const {
    const std::scoped_lock lock(m_core->mutex);
    if (m_core->closing) {
        return {};
    }
    lua_State* const lua = m_core->state();
    const int top = lua_gettop(lua);
    m_core->pushHeld(lua, *this);
    Value result;
    switch (m_kind) {
    case Kind::Function: {
        result = Value(Value::Function([self = shared_from_this()](Arguments arguments) {
            return self->core()->domain->call(valueOf(self), arguments);
        }));
        break;
    }
    case Kind::Object:
        lua_pushstring(lua, "__host");
        if (lua_rawget(lua, -2) == LUA_TUSERDATA) {
            result = keptWithHost(lua);
            break;
        }
        lua_pop(lua, 1);
        [[fallthrough]];
    case Kind::Table: {
        const auto length = static_cast<lua_Integer>(lua_rawlen(lua, -1));
        if (length > 0) {
            Value::List list;
            for (lua_Integer i = 1; i <= length; ++i) {
                lua_rawgeti(lua, -1, i);
                list.push_back(m_core->read(lua, -1));
                lua_pop(lua, 1);
            }
            result = Value(std::move(list));
        } else {
            Value::Record record;
            for (lua_pushnil(lua); lua_next(lua, -2) != 0; lua_pop(lua, 1)) {
                if (lua_type(lua, -2) == LUA_TSTRING) {
                    record.entries.emplace_back(lua_tostring(lua, -2), m_core->read(lua, -1));
                }
            }
            result = Value(std::move(record));
        }
        break;
    }
    case Kind::Class:
        break;
    }
    lua_settop(lua, top);
    return result;
}

Value ScriptValue::keptWithHost(lua_State* lua) const {
    Value host = m_core->read(lua, -1);
    ScriptObject self = m_weak ? m_core->hold(lua, -2, m_kind, m_type) : shared_from_this();
    return Value(keptBy(std::move(self), *host.instance()));
}

Instance keptBy(ScriptObject object, Instance host) {
    if (!host.owner) {
        return host;
    }
    struct Pair {
        ScriptObject object;
        std::shared_ptr<void> host;
    };
    void* const shown = host.owner.get();
    host.owner = std::shared_ptr<void>(std::make_shared<Pair>(std::move(object), std::move(host.owner)), shown);
    return host;
}

} // namespace kelvarra::engine::script
