/*
 * Runs a Lua script in a state of its own and turns the table it returns into files. The modules
 * among the sources are registered first, so that the script's `require` finds them in memory;
 * then the script runs, and its result is walked entry by entry. The helpers read the value on top
 * of the Lua stack and leave the stack as they found it, which lets them recurse into nested
 * tables.
 */
#include "packer/Recipe.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>

namespace kelvarra::packer {

namespace {

constexpr std::string_view kRecipeFolder = "recipes/";

// Takes strings alone: lua_tolstring would turn a number into a string in place, and doing that to
// a key confuses lua_next. The size goes along, so zero bytes within a file's content survive.
std::string textAt(lua_State* lua, int index) {
    if (lua_type(lua, index) != LUA_TSTRING) {
        throw std::runtime_error(std::string("a ") + luaL_typename(lua, index) + " stands where a text must");
    }
    std::size_t size = 0;
    const char* text = lua_tolstring(lua, index, &size);
    return {text, size};
}

/// Calls `visit(key)` for each entry of the table on top of the stack, with the entry's value on top.
template <typename Visit>
void forEachEntry(lua_State* lua, Visit visit) {
    // The pop takes the value only, since lua_next needs the key to find the next entry.
    for (lua_pushnil(lua); lua_next(lua, -2) != 0; lua_pop(lua, 1)) {
        visit(textAt(lua, -2));
    }
}

nlohmann::json jsonOfTop(lua_State* lua);

/// Lua cannot tell an empty list from an empty record, so a record without fields is marked by having a metatable.
nlohmann::json jsonOfTable(lua_State* lua) {
    luaL_checkstack(lua, 3, "a table is nested too deeply");
    nlohmann::json result;
    if (lua_getmetatable(lua, -1) != 0) {
        lua_pop(lua, 1);
        result = nlohmann::json::object();
    }
    const auto length = static_cast<lua_Integer>(lua_rawlen(lua, -1));
    for (lua_Integer i = 1; i <= length; ++i, lua_pop(lua, 1)) {
        lua_rawgeti(lua, -1, i);
        result.push_back(jsonOfTop(lua));
    }
    // A length above zero makes a list of the items 1 to length; otherwise the entries become
    // fields, and their keys must be strings.
    if (length == 0) {
        forEachEntry(lua, [&](const std::string& key) { result[key] = jsonOfTop(lua); });
    }
    // Still null means no metatable and no entries, so `{}` becomes [], while an empty table with
    // a metatable becomes {}.
    return result.is_null() ? nlohmann::json::array() : result;
}

nlohmann::json jsonOfTop(lua_State* lua) {
    switch (lua_type(lua, -1)) {
    case LUA_TBOOLEAN:
        return lua_toboolean(lua, -1) != 0;
    case LUA_TNUMBER:
        if (lua_isinteger(lua, -1) != 0) {
            return lua_tointeger(lua, -1);
        }
        // Keeps four decimals: 0.123456 becomes 1234.56, then 1235, then 0.1235. Integers returned
        // above stay exact.
        return std::round(lua_tonumber(lua, -1) * 10'000) / 10'000;
    case LUA_TTABLE:
        return jsonOfTable(lua);
    default:
        return textAt(lua, -1);
    }
}

void pushChunk(lua_State* lua, const std::string& path, const std::string& script) {
    // The "@" makes Lua name the path and line in its messages, and "t" refuses precompiled
    // chunks.
    if (luaL_loadbufferx(lua, script.data(), script.size(), ("@" + path).c_str(), "t") != LUA_OK) {
        throw std::runtime_error(textAt(lua, -1));
    }
}

void offerModules(lua_State* lua, const Files& sources) {
    luaL_getsubtable(lua, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
    for (const auto& [path, script] : sources) {
        if (const auto name = moduleName(kRecipeFolder, path)) {
            // Only compiled here and run at the first `require`, yet a syntax error in any module
            // stops every recipe.
            pushChunk(lua, path, script);
            lua_setfield(lua, -2, name->c_str());
        }
    }
    lua_pop(lua, 1);
}

} // namespace

bool isRecipe(const std::string& path) {
    const auto name = moduleName(kRecipeFolder, path);
    return name && name->find('.') == std::string::npos;
}

Files runRecipe(const std::string& path, const std::string& script, const Files& sources) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), &lua_close);
    lua_State* const lua = state.get();
    luaL_openlibs(lua);
    offerModules(lua, sources);
    pushChunk(lua, path, script);
    if (lua_pcall(lua, 0, 1, 0) != LUA_OK) {
        throw std::runtime_error(textAt(lua, -1));
    }
    if (!lua_istable(lua, -1)) {
        throw std::runtime_error("a recipe must return a table of files");
    }
    Files files;
    forEachEntry(lua, [&](const std::string& made) {
        blaming(made, [&] { files[made] = lua_istable(lua, -1) ? jsonOfTop(lua).dump() : textAt(lua, -1); });
    });
    return files;
}

} // namespace kelvarra::packer
