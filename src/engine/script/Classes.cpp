#include "engine/script/DomainCore.h"

#include <algorithm>

namespace kelvarra::engine::script {
namespace {

const Type* hostTypeAt(lua_State* lua, int index) {
    const auto* const type = static_cast<const Type**>(luaL_testudata(lua, index, "kelvarra.Type"));
    return type != nullptr ? *type : nullptr;
}

/// An object's members: its own fields, then its class and script bases, then its host object.
int objectIndex(lua_State* lua) {
    const auto* const type = static_cast<const ScriptType*>(lua_touserdata(lua, lua_upvalueindex(1)));
    for (const ScriptType* level = type; level != nullptr; level = level->base) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, level->classReference);
        lua_pushvalue(lua, 2);
        if (lua_rawget(lua, -2) != LUA_TNIL) {
            return 1;
        }
        lua_pop(lua, 2);
    }
    lua_pushstring(lua, "__host");
    if (lua_type(lua, 1) == LUA_TTABLE && lua_rawget(lua, 1) == LUA_TUSERDATA) {
        lua_pushvalue(lua, 2);
        lua_gettable(lua, -2);
        return 1;
    }
    lua_pushnil(lua);
    return 1;
}

/// A field that the host object declares is written there; any other goes into the object's own table.
int objectNewIndex(lua_State* lua) {
    lua_pushstring(lua, "__host");
    if (lua_rawget(lua, 1) == LUA_TUSERDATA && lua_type(lua, 2) == LUA_TSTRING) {
        const auto* const host = static_cast<Instance*>(luaL_testudata(lua, -1, "kelvarra.Instance"));
        if (host != nullptr && host->type->findField(lua_tostring(lua, 2)) != nullptr) {
            lua_pushvalue(lua, 2);
            lua_pushvalue(lua, 3);
            lua_settable(lua, -3);
            return 0;
        }
    }
    lua_settop(lua, 3);
    lua_rawset(lua, 1);
    return 0;
}

/// class(fullName [, base [, interface...]]): declares a class whose base is a script class or a host type, and
/// which implements the host interfaces given after it.
int declareClass(lua_State* lua) {
    return hostCall(lua, [lua] {
        DomainCore& core = coreOf(lua);
        ScriptType type;
        type.fullName = luaL_checkstring(lua, 1);
        if (lua_istable(lua, 2)) {
            bool isClass = false;
            type.base = core.classOfTable(lua, 2, isClass);
            if (type.base == nullptr || !isClass) {
                throw std::invalid_argument("the base of " + type.fullName + " is no class");
            }
            type.hostTypes = type.base->hostTypes;
        } else if (!lua_isnoneornil(lua, 2)) {
            if (hostTypeAt(lua, 2) == nullptr) {
                throw std::invalid_argument("the base of " + type.fullName + " is no class");
            }
        }
        for (int index = 2; index <= lua_gettop(lua); ++index) {
            if (const Type* host = hostTypeAt(lua, index)) {
                type.ownHostTypes.push_back(host);
                type.hostTypes.push_back(host);
            } else if (index > 2) {
                throw std::invalid_argument("an interface of " + type.fullName + " is no host type");
            }
        }
        lua_newtable(lua);
        lua_pushvalue(lua, -1);
        type.classReference = luaL_ref(lua, LUA_REGISTRYINDEX);
        const ScriptType& declared = core.domain->declareClass(std::move(type));
        lua_pushlightuserdata(lua, const_cast<ScriptType*>(&declared));
        lua_setfield(lua, -2, "__type");
        lua_pushstring(lua, declared.fullName.c_str());
        lua_setfield(lua, -2, "__name");
        lua_pushlightuserdata(lua, const_cast<ScriptType*>(&declared));
        lua_pushcclosure(lua, objectIndex, 1);
        lua_setfield(lua, -2, "__index");
        lua_pushcfunction(lua, objectNewIndex);
        lua_setfield(lua, -2, "__newindex");
        if (declared.base != nullptr) {
            lua_createtable(lua, 0, 1);
            lua_rawgeti(lua, LUA_REGISTRYINDEX, declared.base->classReference);
            lua_setfield(lua, -2, "__index");
            lua_setmetatable(lua, -2);
        }
        return 1;
    });
}

/// new(class, ...): what C++ gets from `ScriptDomain::create`.
int newObject(lua_State* lua) {
    return hostCall(lua, [lua] {
        DomainCore& core = coreOf(lua);
        bool isClass = false;
        const ScriptType* const type = lua_istable(lua, 1) ? core.classOfTable(lua, 1, isClass) : nullptr;
        if (type == nullptr || !isClass) {
            throw std::invalid_argument("new needs a class");
        }
        std::vector<Value> arguments;
        for (int index = 2; index <= lua_gettop(lua); ++index) {
            arguments.push_back(core.read(lua, index));
        }
        core.push(lua, core.domain->create(*type, arguments));
        return 1;
    });
}

/// require(name) within one assembly: upvalue 1 holds the sources by module name, upvalue 2 the loaded modules.
int requireModule(lua_State* lua) {
    const char* const name = luaL_checkstring(lua, 1);
    lua_settop(lua, 1);
    if (lua_getfield(lua, lua_upvalueindex(2), name) != LUA_TNIL) {
        return 1;
    }
    if (lua_getfield(lua, lua_upvalueindex(1), name) != LUA_TSTRING) {
        return luaL_error(lua, "module '%s' is not in the script assembly", name);
    }
    std::size_t size = 0;
    const char* const source = lua_tolstring(lua, -1, &size);
    std::string chunkName = std::string("@") + name;
    std::replace(chunkName.begin(), chunkName.end(), '.', '/');
    chunkName += ".lua";
    if (luaL_loadbufferx(lua, source, size, chunkName.c_str(), "t") != LUA_OK) {
        return lua_error(lua);
    }
    lua_pushstring(lua, name);
    lua_call(lua, 1, 1);
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        lua_pushboolean(lua, 1);
    }
    lua_pushvalue(lua, -1);
    lua_setfield(lua, lua_upvalueindex(2), name);
    return 1;
}

} // namespace

void openClasses(lua_State* lua) {
    lua_pushcfunction(lua, declareClass);
    lua_setglobal(lua, "class");
    lua_pushcfunction(lua, newObject);
    lua_setglobal(lua, "new");
}

void pushRequire(lua_State* lua, const std::map<std::string, std::string>& modules) {
    lua_createtable(lua, 0, static_cast<int>(modules.size()));
    for (const auto& [name, source] : modules) {
        lua_pushlstring(lua, source.data(), source.size());
        lua_setfield(lua, -2, name.c_str());
    }
    lua_newtable(lua);
    lua_pushcclosure(lua, requireModule, 2);
}

} // namespace kelvarra::engine::script
