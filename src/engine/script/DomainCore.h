#pragma once

// Inside the script domain only: the interpreter's state and the conversions between Lua and `Value`.

#include "engine/reflect/Convert.h"
#include "engine/script/ScriptDomain.h"

#include <lauxlib.h>
#include <lua.h>

#include <mutex>
#include <thread>

namespace kelvarra::engine::script {

/// What outlives the domain for as long as any script value refers to it.
class DomainCore : public std::enable_shared_from_this<DomainCore> {
public:
    explicit DomainCore(ScriptDomain& domain);

    ScriptDomain* domain;
    mutable RecursiveLock mutex;
    lua_State* main = nullptr;
    bool closing = false;
    std::thread::id mainThread = std::this_thread::get_id();
    std::uint64_t serial;

    /// The Lua thread of the calling thread, which is let go when that thread ends; the lock must be held.
    lua_State* state();
    /// From a native thread that ends, under no lock: its Lua thread is let go at the next entry.
    void retireThread(int reference);

    /// Pushes `value`; Lua errors are raised on `lua`.
    void push(lua_State* lua, const Value& value);
    Value read(lua_State* lua, int index);
    /// A reference to the value at `index`, which stays on the stack.
    ScriptObject hold(lua_State* lua, int index, ScriptValue::Kind kind, const ScriptType* type = nullptr);
    /// The same, without keeping the value alive.
    ScriptObject holdWeakly(lua_State* lua, int index, ScriptValue::Kind kind, const ScriptType* type);
    /// Pushes what `held` refers to; nil when it is weak and its value has been collected.
    void pushHeld(lua_State* lua, const ScriptValue& held) const;
    /// Lets go of `held`'s reference; the lock must be held.
    void release(const ScriptValue& held) const;
    /// A host object as itself, never as the script object it may stand for.
    void pushRawInstance(lua_State* lua, const Instance& instance);
    void installGlobalLookup(lua_State* lua);
    void pushReference(lua_State* lua, int reference) const { lua_rawgeti(lua, LUA_REGISTRYINDEX, reference); }

    /// Calls the function below `count` arguments, with a traceback; throws ScriptError.
    Value protectedCall(lua_State* lua, int count);

    /// The class of the table at `index`, when it is a class; or of the object, when it is an object.
    const ScriptType* classOfTable(lua_State* lua, int index, bool& isClass) const;

private:
    std::mutex m_retiredLock;
    std::vector<int> m_retiredThreads;
    int m_nextWeak = 1;
};

/// The core of the domain that `lua` belongs to.
inline DomainCore& coreOf(lua_State* lua) {
    lua_getfield(lua, LUA_REGISTRYINDEX, "kelvarra.core");
    auto* const core = static_cast<DomainCore*>(lua_touserdata(lua, -1));
    lua_pop(lua, 1);
    return *core;
}

/// Runs `body`, turning a C++ failure into a Lua error that names the script's place.
template <class Body>
int hostCall(lua_State* lua, Body&& body) {
    std::string failure;
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    luaL_where(lua, 1);
    lua_pushlstring(lua, failure.data(), failure.size());
    lua_concat(lua, 2);
    return lua_error(lua);
}

void openSandbox(lua_State* lua, const std::string& fileRoot);
void openClasses(lua_State* lua);
/// Pushes a `require` that finds the modules of one assembly.
void pushRequire(lua_State* lua, const std::map<std::string, std::string>& modules);

} // namespace kelvarra::engine::script
