#include "engine/core/Log.h"
#include "engine/script/DomainCore.h"

#include <lualib.h>

#include <filesystem>

namespace kelvarra::engine::script {
namespace {

/// Lua's own loader, held to text: downloaded scripts never bring compiled chunks.
int loadText(lua_State* lua) {
    lua_settop(lua, 4);
    lua_pushstring(lua, "t");
    lua_replace(lua, 3);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, 4, LUA_MULTRET);
    return lua_gettop(lua);
}

/// Where `path` leads below the root, or nothing when it leads out of it.
std::optional<std::string> insideRoot(const std::string& root, const std::string& path) {
    if (root.empty() || path.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    const std::filesystem::path base = std::filesystem::path(root).lexically_normal();
    std::filesystem::path wanted = std::filesystem::path(path);
    wanted = (wanted.is_absolute() ? wanted : base / wanted).lexically_normal();
    const auto [rootEnd, wantedAt] = std::mismatch(base.begin(), base.end(), wanted.begin(), wanted.end());
    const bool inside = (rootEnd == base.end() || rootEnd->empty()) && wantedAt != wanted.end();
    return inside ? std::optional(wanted.string()) : std::nullopt;
}

int openInsideRoot(lua_State* lua) {
    lua_settop(lua, 2);
    const std::string root = lua_tostring(lua, lua_upvalueindex(2));
    const std::string path = luaL_checkstring(lua, 1);
    const std::optional<std::string> inside = insideRoot(root, path);
    if (!inside) {
        return luaL_error(lua, "\"%s\" lies outside the data folder", path.c_str());
    }
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_pushstring(lua, inside->c_str());
    lua_pushvalue(lua, 2);
    lua_call(lua, 2, LUA_MULTRET);
    return lua_gettop(lua) - 2;
}

int printToLog(lua_State* lua) {
    std::string line;
    for (int index = 1; index <= lua_gettop(lua); ++index) {
        line += (index > 1 ? "\t" : "");
        line += luaL_tolstring(lua, index, nullptr);
        lua_pop(lua, 1);
    }
    log::info(line);
    return 0;
}

void removeFields(lua_State* lua, const char* table, std::initializer_list<const char*> names) {
    lua_getglobal(lua, table);
    for (const char* name : names) {
        lua_pushnil(lua);
        lua_setfield(lua, -2, name);
    }
    lua_pop(lua, 1);
}

} // namespace

void openSandbox(lua_State* lua, const std::string& fileRoot) {
    const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},        {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_STRLIBNAME, luaopen_string}, {LUA_MATHLIBNAME, luaopen_math},
                                  {LUA_UTF8LIBNAME, luaopen_utf8},  {LUA_COLIBNAME, luaopen_coroutine},
                                  {LUA_IOLIBNAME, luaopen_io},      {LUA_OSLIBNAME, luaopen_os}};
    for (const luaL_Reg& library : libraries) {
        luaL_requiref(lua, library.name, library.func, 1);
        lua_pop(lua, 1);
    }
    // No process, no native code, no compiled chunks and no files outside the data folder.
    removeFields(lua, LUA_GNAME, {"dofile", "loadfile"});
    removeFields(lua, LUA_OSLIBNAME, {"execute", "exit", "remove", "rename", "tmpname", "setlocale", "getenv"});
    removeFields(lua, LUA_IOLIBNAME, {"popen", "lines", "input", "output", "read", "tmpfile"});
    lua_getglobal(lua, "load");
    lua_pushcclosure(lua, loadText, 1);
    lua_setglobal(lua, "load");
    lua_getglobal(lua, LUA_IOLIBNAME);
    lua_getfield(lua, -1, "open");
    lua_pushstring(lua, fileRoot.c_str());
    lua_pushcclosure(lua, openInsideRoot, 2);
    lua_setfield(lua, -2, "open");
    lua_pop(lua, 1);
    lua_pushcfunction(lua, printToLog);
    lua_setglobal(lua, "print");
}

} // namespace kelvarra::engine::script
