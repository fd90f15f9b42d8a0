#include "engine/script/DomainCore.h"

#include "engine/script/Adaptor.h"

#include <atomic>

namespace kelvarra::engine::script {
namespace {

constexpr const char* kInstanceMeta = "kelvarra.Instance";
constexpr const char* kTypeMeta = "kelvarra.Type";
constexpr const char* kFunctionMeta = "kelvarra.Function";
constexpr const char* kCoreKey = "kelvarra.core";
/// The registry's table of weak references, whose values do not stay alive for being in it.
constexpr const char* kWeakKey = "kelvarra.weak";

std::atomic<std::uint64_t> g_nextSerial = 1;

/// The Lua thread that another native thread runs on in one domain.
struct ThreadState {
    std::uint64_t serial;
    lua_State* lua;
    int reference;
    std::weak_ptr<DomainCore> core;
};

/// The Lua threads of the calling native thread, one per domain that it has entered; they are let go when it ends.
struct ThreadStates {
    std::vector<ThreadState> states;

    ThreadStates() = default;
    ThreadStates(const ThreadStates&) = delete;
    ThreadStates& operator=(const ThreadStates&) = delete;
    ~ThreadStates() {
        for (const ThreadState& state : states) {
            if (const std::shared_ptr<DomainCore> core = state.core.lock()) {
                core->retireThread(state.reference);
            }
        }
    }
};
thread_local ThreadStates t_threadStates;

Value readArgument(lua_State* lua, DomainCore& core, int index) {
    return core.read(lua, index);
}

std::vector<Value> readArguments(lua_State* lua, DomainCore& core, int first = 1) {
    std::vector<Value> arguments;
    for (int index = first; index <= lua_gettop(lua); ++index) {
        arguments.push_back(readArgument(lua, core, index));
    }
    return arguments;
}

/// Calls the host callable of type `Callee` that the closure holds as its first upvalue, with the script's
/// arguments, and hands its result back.
template <class Callee>
int callUpvalue(lua_State* lua) {
    return hostCall(lua, [lua] {
        DomainCore& core = coreOf(lua);
        const auto* const callee = static_cast<const Callee*>(lua_touserdata(lua, lua_upvalueindex(1)));
        const std::vector<Value> arguments = readArguments(lua, core);
        core.push(lua, (*callee)(arguments));
        return 1;
    });
}

void pushMember(lua_State* lua, DomainCore& core, const Type& type, const Value& self, const std::string& key) {
    if (const Field* const field = type.findField(key)) {
        if (field->kind == Field::Kind::Static) {
            core.push(lua, field->get.call({}));
        } else {
            core.push(lua, field->get.call({&self, 1}));
        }
    } else if (const Method* const method = type.findMethod(key)) {
        lua_pushlightuserdata(lua, const_cast<Method*>(method));
        lua_pushcclosure(lua, callUpvalue<Method>, 1);
    } else {
        lua_pushnil(lua);
    }
}

std::string keyAt(lua_State* lua, int index) {
    if (lua_type(lua, index) != LUA_TSTRING) {
        throw std::invalid_argument("a member is named by a text");
    }
    return lua_tostring(lua, index);
}

int instanceIndex(lua_State* lua) {
    return hostCall(lua, [lua] {
        DomainCore& core = coreOf(lua);
        const Instance& instance = *static_cast<Instance*>(luaL_checkudata(lua, 1, kInstanceMeta));
        const std::string key = keyAt(lua, 2);
        if (!instance.alive()) {
            throw std::logic_error("the " + instance.type->name() + " has been destroyed");
        }
        const Value self(instance);
        for (const Type* type = instance.type; type != nullptr; type = type->base()) {
            if (const Redirection* const redirection = core.domain->findRedirection(*type, key)) {
                lua_pushlightuserdata(lua, const_cast<Redirection*>(redirection));
                lua_pushcclosure(lua, callUpvalue<Redirection>, 1);
                return 1;
            }
            if (const MemberResolver* const resolver = core.domain->findResolver(*type)) {
                if (std::optional<Value> member = resolver->get(self, key)) {
                    core.push(lua, *member);
                    return 1;
                }
            }
        }
        pushMember(lua, core, *instance.type, self, key);
        return 1;
    });
}

int instanceNewIndex(lua_State* lua) {
    return hostCall(lua, [lua] {
        DomainCore& core = coreOf(lua);
        const Instance& instance = *static_cast<Instance*>(luaL_checkudata(lua, 1, kInstanceMeta));
        const std::string key = keyAt(lua, 2);
        if (!instance.alive()) {
            throw std::logic_error("the " + instance.type->name() + " has been destroyed");
        }
        const Value arguments[] = {Value(instance), core.read(lua, 3)};
        for (const Type* type = instance.type; type != nullptr; type = type->base()) {
            if (const MemberResolver* const resolver = core.domain->findResolver(*type)) {
                if (resolver->set && resolver->set(arguments[0], key, arguments[1])) {
                    return 0;
                }
            }
        }
        const Field* const field = instance.type->findField(key);
        if (field == nullptr || !field->set) {
            throw std::invalid_argument(instance.type->name() + " has no field \"" + key + "\" to write");
        }
        if (field->kind == Field::Kind::Static) {
            field->set.call({&arguments[1], 1});
        } else {
            field->set.call(arguments);
        }
        return 0;
    });
}

int instanceGc(lua_State* lua) {
    auto* const instance = static_cast<Instance*>(lua_touserdata(lua, 1));
    instance->~Instance();
    return 0;
}

int instanceEq(lua_State* lua) {
    const auto* const left = static_cast<Instance*>(luaL_testudata(lua, 1, kInstanceMeta));
    const auto* const right = static_cast<Instance*>(luaL_testudata(lua, 2, kInstanceMeta));
    lua_pushboolean(lua, left != nullptr && right != nullptr && left->address == right->address);
    return 1;
}

int instanceText(lua_State* lua) {
    const auto* const instance = static_cast<Instance*>(lua_touserdata(lua, 1));
    lua_pushstring(lua, instance->type->name().c_str());
    return 1;
}

int typeIndex(lua_State* lua) {
    return hostCall(lua, [lua] {
        DomainCore& core = coreOf(lua);
        const Type& type = **static_cast<const Type**>(luaL_checkudata(lua, 1, kTypeMeta));
        const std::string key = keyAt(lua, 2);
        for (const Type* level = &type; level != nullptr; level = level->base()) {
            if (const Redirection* const redirection = core.domain->findRedirection(*level, key)) {
                lua_pushlightuserdata(lua, const_cast<Redirection*>(redirection));
                lua_pushcclosure(lua, callUpvalue<Redirection>, 1);
                return 1;
            }
        }
        if (const Type* const nested = Type::named(type.name() + "." + key)) {
            core.push(lua, Instance{&typeOf<Type>(), const_cast<Type*>(nested), nullptr, nullptr});
            return 1;
        }
        if (const Field* const field = type.findField(key); field != nullptr && field->kind != Field::Kind::Static) {
            lua_pushnil(lua);
            return 1;
        }
        pushMember(lua, core, type, {}, key);
        return 1;
    });
}

int typeNewIndex(lua_State* lua) {
    return hostCall(lua, [lua] {
        DomainCore& core = coreOf(lua);
        const Type& type = **static_cast<const Type**>(luaL_checkudata(lua, 1, kTypeMeta));
        const std::string key = keyAt(lua, 2);
        const Field* const field = type.findField(key);
        if (field == nullptr || field->kind != Field::Kind::Static || !field->set) {
            throw std::invalid_argument(type.name() + " has no static field \"" + key + "\" to write");
        }
        const Value value = core.read(lua, 3);
        field->set.call({&value, 1});
        return 0;
    });
}

int typeText(lua_State* lua) {
    const Type& type = **static_cast<const Type**>(lua_touserdata(lua, 1));
    lua_pushstring(lua, type.name().c_str());
    return 1;
}

int functionGc(lua_State* lua) {
    static_cast<Value::Function*>(lua_touserdata(lua, 1))->~function();
    return 0;
}

/// Finds declared types by name where a script names a global that it has not set.
int globalIndex(lua_State* lua) {
    return hostCall(lua, [lua] {
        const std::string key = keyAt(lua, 2);
        if (const Type* const type = Type::named(key)) {
            coreOf(lua).push(lua, Instance{&typeOf<Type>(), const_cast<Type*>(type), nullptr, nullptr});
        } else {
            lua_pushnil(lua);
        }
        return 1;
    });
}

/// Gives the error and the stack below it, as {message, stack}.
int describeFailure(lua_State* lua) {
    luaL_tolstring(lua, 1, nullptr);
    lua_createtable(lua, 0, 2);
    lua_pushvalue(lua, -2);
    lua_setfield(lua, -2, "message");
    luaL_traceback(lua, lua, nullptr, 1);
    lua_setfield(lua, -2, "stack");
    return 1;
}

ScriptError errorFrom(std::string message, std::string stack) {
    // Lua puts "file:line: " in front of a message from a script.
    std::string file;
    int line = 0;
    const std::size_t colon = message.find(':');
    const std::size_t space = message.find(": ");
    if (colon != std::string::npos && space != std::string::npos && colon < space && message.find('\n') > space) {
        const std::string digits = message.substr(colon + 1, space - colon - 1);
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos) {
            file = message.substr(0, colon);
            line = std::stoi(digits);
        }
    }
    return {std::move(message), std::move(file), line, std::move(stack)};
}

} // namespace

DomainCore::DomainCore(ScriptDomain& owner) : domain(&owner), serial(g_nextSerial++) {
    main = luaL_newstate();
    if (main == nullptr) {
        throw std::bad_alloc();
    }
    lua_pushlightuserdata(main, this);
    lua_setfield(main, LUA_REGISTRYINDEX, kCoreKey);

    luaL_newmetatable(main, kInstanceMeta);
    const luaL_Reg instanceMembers[] = {{"__index", instanceIndex},   {"__newindex", instanceNewIndex},
                                        {"__gc", instanceGc},         {"__eq", instanceEq},
                                        {"__tostring", instanceText}, {nullptr, nullptr}};
    luaL_setfuncs(main, instanceMembers, 0);
    luaL_newmetatable(main, kTypeMeta);
    const luaL_Reg typeMembers[] = {
        {"__index", typeIndex}, {"__newindex", typeNewIndex}, {"__tostring", typeText}, {nullptr, nullptr}};
    luaL_setfuncs(main, typeMembers, 0);
    luaL_newmetatable(main, kFunctionMeta);
    lua_pushcfunction(main, functionGc);
    lua_setfield(main, -2, "__gc");
    lua_pop(main, 3);

    lua_newtable(main);
    lua_createtable(main, 0, 1);
    lua_pushstring(main, "v");
    lua_setfield(main, -2, "__mode");
    lua_setmetatable(main, -2);
    lua_setfield(main, LUA_REGISTRYINDEX, kWeakKey);
}

lua_State* DomainCore::state() {
    {
        const std::scoped_lock lock(m_retiredLock);
        for (const int reference : m_retiredThreads) {
            luaL_unref(main, LUA_REGISTRYINDEX, reference);
        }
        m_retiredThreads.clear();
    }
    if (std::this_thread::get_id() == mainThread) {
        return main;
    }
    for (const ThreadState& known : t_threadStates.states) {
        if (known.serial == serial) {
            return known.lua;
        }
    }
    lua_State* const thread = lua_newthread(main);
    const int reference = luaL_ref(main, LUA_REGISTRYINDEX);
    t_threadStates.states.push_back({serial, thread, reference, weak_from_this()});
    return thread;
}

void DomainCore::retireThread(int reference) {
    const std::scoped_lock lock(m_retiredLock);
    m_retiredThreads.push_back(reference);
}

void DomainCore::push(lua_State* lua, const Value& value) {
    luaL_checkstack(lua, 4, "a value is nested too deeply");
    if (value.isNil()) {
        lua_pushnil(lua);
    } else if (const bool* flag = value.flag()) {
        lua_pushboolean(lua, *flag ? 1 : 0);
    } else if (const std::int64_t* integer = value.integer()) {
        lua_pushinteger(lua, *integer);
    } else if (const double* real = value.real()) {
        lua_pushnumber(lua, *real);
    } else if (const std::string* text = value.text()) {
        lua_pushlstring(lua, text->data(), text->size());
    } else if (const Instance* instance = value.instance()) {
        if (instance->type == &typeOf<Type>()) {
            *static_cast<const Type**>(lua_newuserdatauv(lua, sizeof(Type*), 0)) =
                static_cast<const Type*>(instance->address);
            luaL_setmetatable(lua, kTypeMeta);
        } else if (ScriptObject bound = domain->boundScriptObject(*instance)) {
            pushHeld(lua, *bound);
        } else {
            pushRawInstance(lua, *instance);
        }
    } else if (const Value::List* list = value.list()) {
        lua_createtable(lua, static_cast<int>(list->size()), 0);
        for (std::size_t i = 0; i < list->size(); ++i) {
            push(lua, (*list)[i]);
            lua_rawseti(lua, -2, static_cast<lua_Integer>(i + 1));
        }
    } else if (const Value::Record* record = value.record()) {
        lua_createtable(lua, 0, static_cast<int>(record->entries.size()));
        for (const auto& [key, entry] : record->entries) {
            push(lua, entry);
            lua_setfield(lua, -2, key.c_str());
        }
    } else if (const Value::Function* function = value.function()) {
        new (lua_newuserdatauv(lua, sizeof(Value::Function), 0)) Value::Function(*function);
        luaL_setmetatable(lua, kFunctionMeta);
        lua_pushcclosure(lua, callUpvalue<Value::Function>, 1);
    } else if (const auto* own = dynamic_cast<const ScriptValue*>(value.foreign()); own && own->core().get() == this) {
        pushHeld(lua, *own);
    } else {
        push(lua, value.expanded());
    }
}

void DomainCore::pushRawInstance(lua_State* lua, const Instance& instance) {
    new (lua_newuserdatauv(lua, sizeof(Instance), 0)) Instance(instance);
    luaL_setmetatable(lua, kInstanceMeta);
}

const ScriptType* DomainCore::classOfTable(lua_State* lua, int index, bool& isClass) const {
    index = lua_absindex(lua, index);
    lua_pushstring(lua, "__type");
    lua_rawget(lua, index);
    const auto* own = static_cast<const ScriptType*>(lua_touserdata(lua, -1));
    lua_pop(lua, 1);
    if (own != nullptr) {
        isClass = true;
        return own;
    }
    isClass = false;
    if (lua_getmetatable(lua, index) == 0) {
        return nullptr;
    }
    lua_pushstring(lua, "__type");
    lua_rawget(lua, -2);
    const auto* ofObject = static_cast<const ScriptType*>(lua_touserdata(lua, -1));
    lua_pop(lua, 2);
    return ofObject;
}

Value DomainCore::read(lua_State* lua, int index) {
    index = lua_absindex(lua, index);
    switch (lua_type(lua, index)) {
    case LUA_TNIL:
    case LUA_TNONE:
        return {};
    case LUA_TBOOLEAN:
        return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
        if (lua_isinteger(lua, index) != 0) {
            return static_cast<std::int64_t>(lua_tointeger(lua, index));
        }
        return lua_tonumber(lua, index);
    case LUA_TSTRING: {
        std::size_t size = 0;
        const char* const text = lua_tolstring(lua, index, &size);
        return std::string(text, size);
    }
    case LUA_TUSERDATA:
        if (const auto* instance = static_cast<Instance*>(luaL_testudata(lua, index, kInstanceMeta))) {
            return *instance;
        }
        if (const auto* type = static_cast<const Type**>(luaL_testudata(lua, index, kTypeMeta))) {
            return Instance{&typeOf<Type>(), const_cast<Type*>(*type), nullptr, nullptr};
        }
        break;
    case LUA_TTABLE: {
        bool isClass = false;
        const ScriptType* const type = classOfTable(lua, index, isClass);
        const auto kind = type == nullptr ? ScriptValue::Kind::Table
                          : isClass       ? ScriptValue::Kind::Class
                                          : ScriptValue::Kind::Object;
        return valueOf(hold(lua, index, kind, type));
    }
    case LUA_TFUNCTION:
        return valueOf(hold(lua, index, ScriptValue::Kind::Function));
    default:
        break;
    }
    throw std::invalid_argument(std::string("a ") + luaL_typename(lua, index) + " cannot leave the script");
}

ScriptObject DomainCore::hold(lua_State* lua, int index, ScriptValue::Kind kind, const ScriptType* type) {
    lua_pushvalue(lua, index);
    const int reference = luaL_ref(lua, LUA_REGISTRYINDEX);
    return std::make_shared<ScriptValue>(domain->sharedCore(), reference, kind, type);
}

ScriptObject DomainCore::holdWeakly(lua_State* lua, int index, ScriptValue::Kind kind, const ScriptType* type) {
    index = lua_absindex(lua, index);
    // Numbered here rather than by the registry's free list, which a collected entry would leave a hole in.
    const int reference = m_nextWeak++;
    lua_getfield(lua, LUA_REGISTRYINDEX, kWeakKey);
    lua_pushvalue(lua, index);
    lua_rawseti(lua, -2, reference);
    lua_pop(lua, 1);
    return std::make_shared<ScriptValue>(domain->sharedCore(), reference, kind, type, true);
}

void DomainCore::pushHeld(lua_State* lua, const ScriptValue& held) const {
    if (!held.weak()) {
        pushReference(lua, held.reference());
        return;
    }
    lua_getfield(lua, LUA_REGISTRYINDEX, kWeakKey);
    lua_rawgeti(lua, -1, held.reference());
    lua_remove(lua, -2);
}

void DomainCore::release(const ScriptValue& held) const {
    if (!held.weak()) {
        luaL_unref(main, LUA_REGISTRYINDEX, held.reference());
        return;
    }
    lua_getfield(main, LUA_REGISTRYINDEX, kWeakKey);
    lua_pushnil(main);
    lua_rawseti(main, -2, held.reference());
    lua_pop(main, 1);
}

Value DomainCore::protectedCall(lua_State* lua, int count) {
    const int function = lua_gettop(lua) - count;
    lua_pushcfunction(lua, describeFailure);
    lua_insert(lua, function);
    if (lua_pcall(lua, count, 1, function) != LUA_OK) {
        std::string message;
        std::string stack;
        if (lua_istable(lua, -1)) {
            lua_getfield(lua, -1, "message");
            message = lua_tostring(lua, -1) != nullptr ? lua_tostring(lua, -1) : "";
            lua_getfield(lua, -2, "stack");
            stack = lua_tostring(lua, -1) != nullptr ? lua_tostring(lua, -1) : "";
            lua_pop(lua, 2);
        } else {
            message = lua_tostring(lua, -1) != nullptr ? lua_tostring(lua, -1) : "a script failed";
        }
        lua_settop(lua, function - 1);
        throw errorFrom(std::move(message), std::move(stack));
    }
    Value result = read(lua, -1);
    lua_settop(lua, function - 1);
    return result;
}

void DomainCore::installGlobalLookup(lua_State* lua) {
    lua_pushglobaltable(lua);
    lua_createtable(lua, 0, 1);
    lua_pushcfunction(lua, globalIndex);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_pop(lua, 1);
}

} // namespace kelvarra::engine::script
