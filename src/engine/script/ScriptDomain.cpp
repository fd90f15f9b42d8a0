#include "engine/script/ScriptDomain.h"

#include "engine/assets/ScriptBundle.h"
#include "engine/script/Adaptor.h"
#include "engine/script/DomainCore.h"

#include <chrono>
#include <thread>

namespace kelvarra::engine::script {
namespace {

/// The stack of `lua` is put back as it was when this ends.
class StackGuard {
public:
    explicit StackGuard(lua_State* lua) : m_lua(lua), m_top(lua_gettop(lua)) {}
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;
    ~StackGuard() { lua_settop(m_lua, m_top); }

private:
    lua_State* m_lua;
    int m_top;
};

/// The number of parameters of the function on top, `self` included; -1 for any number.
int parameterCountOfTop(lua_State* lua) {
    lua_Debug info{};
    lua_pushvalue(lua, -1);
    lua_getinfo(lua, ">u", &info);
    return info.isvararg != 0 ? -1 : info.nparams;
}

} // namespace

bool ScriptType::derivesFrom(const ScriptType& other) const {
    return this == &other || (base != nullptr && base->derivesFrom(other));
}

ScriptDomain::ScriptDomain(DomainSettings settings)
    : m_core(std::make_shared<DomainCore>(*this)), m_settings(std::move(settings)) {
    lua_State* const lua = m_core->main;
    openSandbox(lua, m_settings.fileRoot);
    openClasses(lua);
    m_core->installGlobalLookup(lua);
}

ScriptDomain::~ScriptDomain() {
    const std::scoped_lock lock(m_core->mutex);
    m_core->closing = true;
    lua_close(m_core->main);
    m_core->main = nullptr;
}

RecursiveLock& ScriptDomain::mutex() const {
    return m_core->mutex;
}

void ScriptDomain::loadAssembly(std::string_view bytes) {
    loadModules(ScriptBundle::decode(bytes).modules);
}

void ScriptDomain::loadModules(const std::map<std::string, std::string>& modules) {
    const std::scoped_lock lock(m_core->mutex);
    lua_State* const lua = m_core->state();
    const StackGuard guard(lua);
    pushRequire(lua, modules);
    lua_pushvalue(lua, -1);
    lua_setglobal(lua, "require");
    for (const auto& module : modules) {
        lua_pushvalue(lua, -1);
        lua_pushstring(lua, module.first.c_str());
        m_core->protectedCall(lua, 1);
    }
}

const ScriptType& ScriptDomain::declareClass(ScriptType type) {
    const ScriptType& declared = m_types.emplace_back(std::move(type));
    m_typeTable[declared.fullName] = &declared;
    return declared;
}

const ScriptType& ScriptDomain::type(std::string_view fullName) const {
    if (const ScriptType* const found = findType(fullName)) {
        return *found;
    }
    throw std::out_of_range("key not found: no script class " + std::string(fullName) + " is loaded");
}

const ScriptType* ScriptDomain::findType(std::string_view fullName) const {
    const std::scoped_lock lock(m_core->mutex);
    const auto found = m_typeTable.find(fullName);
    return found != m_typeTable.end() ? found->second : nullptr;
}

std::size_t ScriptDomain::typeCount() const {
    const std::scoped_lock lock(m_core->mutex);
    return m_typeTable.size();
}

Adaptor* ScriptDomain::adaptorFor(const ScriptType& type) const {
    // The adaptor of the type itself comes before that of a base: an event trigger is also a component.
    for (const bool exactly : {true, false}) {
        for (const Type* host : type.hostTypes) {
            for (const auto& adaptor : m_adaptors) {
                for (const Type* served : adaptor->baseTypes()) {
                    if (exactly ? host == served : host->derivesFrom(*served)) {
                        return adaptor.get();
                    }
                }
            }
        }
    }
    return nullptr;
}

ScriptObject ScriptDomain::createBare(const ScriptType& type) {
    const std::scoped_lock lock(m_core->mutex);
    lua_State* const lua = m_core->state();
    const StackGuard guard(lua);
    lua_newtable(lua);
    m_core->pushReference(lua, type.classReference);
    lua_setmetatable(lua, -2);
    return m_core->hold(lua, -1, ScriptValue::Kind::Object, &type);
}

void ScriptDomain::attachHost(const ScriptObject& object, const Value& host) {
    const std::scoped_lock lock(m_core->mutex);
    lua_State* const lua = m_core->state();
    const StackGuard guard(lua);
    m_core->pushHeld(lua, *object);
    m_core->pushRawInstance(lua, *host.instance());
    lua_setfield(lua, -2, "__host");
}

Value ScriptDomain::create(std::string_view fullName, Arguments arguments) {
    return create(type(fullName), arguments);
}

Value ScriptDomain::create(const ScriptType& type, Arguments arguments) {
    const std::scoped_lock lock(m_core->mutex);
    const ScriptObject object = createBare(type);
    Value host;
    if (Adaptor* const adaptor = adaptorFor(type)) {
        host = adaptor->create(*this, object);
        attachHost(object, host);
    }
    lua_State* const lua = m_core->state();
    {
        const StackGuard guard(lua);
        m_core->pushReference(lua, type.classReference);
        if (lua_getfield(lua, -1, "ctor") == LUA_TFUNCTION) {
            const int count = parameterCountOfTop(lua);
            if (count < 0 || count == static_cast<int>(arguments.size()) + 1) {
                m_core->pushHeld(lua, *object);
                for (const Value& argument : arguments) {
                    m_core->push(lua, argument);
                }
                m_core->protectedCall(lua, static_cast<int>(arguments.size()) + 1);
            }
        }
    }
    return host.isNil() ? valueOf(object) : Value(keptBy(object, *host.instance()));
}

ScriptObject ScriptDomain::weakReference(const ScriptObject& object) {
    const std::scoped_lock lock(m_core->mutex);
    lua_State* const lua = m_core->state();
    const StackGuard guard(lua);
    m_core->pushHeld(lua, *object);
    return m_core->holdWeakly(lua, -1, object->kind(), object->type());
}

std::optional<ScriptMethod> ScriptDomain::findMethod(const ScriptType& type, std::string_view name,
                                                     int parameterCount) const {
    return lookUp(type, name, parameterCount, 1);
}

std::optional<ScriptMethod> ScriptDomain::findStatic(const ScriptType& type, std::string_view name,
                                                     int parameterCount) const {
    return lookUp(type, name, parameterCount, 0);
}

Value ScriptDomain::invokeStatic(const std::optional<ScriptMethod>& method, Arguments arguments) {
    if (!method) {
        throw std::logic_error("there is no script function to invoke");
    }
    return call(valueOf(method->function), arguments);
}

std::optional<ScriptMethod> ScriptDomain::findOverride(const ScriptType& type, std::string_view name) const {
    return lookUp(type, name, std::nullopt, 1);
}

std::optional<ScriptMethod> ScriptDomain::lookUp(const ScriptType& type, std::string_view name,
                                                 std::optional<int> parameterCount, int selfCount) const {
    const std::scoped_lock lock(m_core->mutex);
    lua_State* const lua = m_core->state();
    const StackGuard guard(lua);
    for (const ScriptType* level = &type; level != nullptr; level = level->base) {
        m_core->pushReference(lua, level->classReference);
        lua_pushlstring(lua, name.data(), name.size());
        if (lua_rawget(lua, -2) == LUA_TFUNCTION) {
            const int count = parameterCountOfTop(lua);
            // A negative count is a function that takes any number.
            if (!parameterCount || count < 0 || count == *parameterCount + selfCount) {
                return ScriptMethod{level, std::string(name), parameterCount.value_or(count - selfCount),
                                    m_core->hold(lua, -1, ScriptValue::Kind::Function)};
            }
        }
        lua_pop(lua, 2);
    }
    return std::nullopt;
}

Value ScriptDomain::invoke(const std::optional<ScriptMethod>& method, const Value& receiver, Arguments arguments) {
    if (!method) {
        throw std::logic_error("there is no script method to invoke");
    }
    const std::scoped_lock lock(m_core->mutex);
    lua_State* const lua = m_core->state();
    const StackGuard guard(lua);
    m_core->pushHeld(lua, *method->function);
    m_core->push(lua, receiver);
    for (const Value& argument : arguments) {
        m_core->push(lua, argument);
    }
    return m_core->protectedCall(lua, static_cast<int>(arguments.size()) + 1);
}

Value ScriptDomain::call(const Value& function, Arguments arguments) {
    const std::scoped_lock lock(m_core->mutex);
    lua_State* const lua = m_core->state();
    const StackGuard guard(lua);
    m_core->push(lua, function);
    for (const Value& argument : arguments) {
        m_core->push(lua, argument);
    }
    return m_core->protectedCall(lua, static_cast<int>(arguments.size()));
}

Value ScriptDomain::run(std::string_view text, std::string_view chunkName) {
    const std::scoped_lock lock(m_core->mutex);
    lua_State* const lua = m_core->state();
    const StackGuard guard(lua);
    const std::string name(chunkName);
    if (luaL_loadbufferx(lua, text.data(), text.size(), name.c_str(), "t") != LUA_OK) {
        std::string message = lua_tostring(lua, -1);
        throw ScriptError(message, "", 0, "");
    }
    return m_core->protectedCall(lua, 0);
}

ScriptObject ScriptDomain::scriptObjectOf(const Value& value) const {
    if (ScriptObject own = scriptValueOf(value); own && own->kind() == ScriptValue::Kind::Object) {
        return own;
    }
    if (const Instance* const instance = value.instance()) {
        return boundScriptObject(*instance);
    }
    return nullptr;
}

const ScriptType* ScriptDomain::scriptTypeOf(const Value& value) const {
    if (ScriptObject own = scriptValueOf(value)) {
        return own->type();
    }
    const ScriptObject bound = scriptObjectOf(value);
    return bound ? bound->type() : nullptr;
}

ScriptObject ScriptDomain::boundScriptObject(const Instance& instance) const {
    const auto found = m_hostObjectTypes.find(instance.type);
    return found != m_hostObjectTypes.end() && instance.alive() ? found->second(instance.address) : nullptr;
}

void ScriptDomain::registerAdaptor(std::unique_ptr<Adaptor> adaptor) {
    m_adaptors.push_back(std::move(adaptor));
}

void ScriptDomain::registerHostObjectType(const Type& hostObjectType,
                                          std::function<ScriptObject(void* address)> scriptObject) {
    m_hostObjectTypes[&hostObjectType] = std::move(scriptObject);
}

void ScriptDomain::registerCallback(CallbackSignature signature) {
    if (!m_callbacks.insert(signature).second) {
        throw std::logic_error("the callback " + signature.name + " is registered already");
    }
}

void ScriptDomain::redirect(const Type& type, const std::string& name, Redirection redirection) {
    if (!m_redirections.emplace(std::pair(&type, name), std::move(redirection)).second) {
        throw std::logic_error(type.name() + "." + name + " is redirected already");
    }
}

const Redirection* ScriptDomain::findRedirection(const Type& type, const std::string& name) const {
    const auto found = m_redirections.find(std::pair(&type, name));
    return found != m_redirections.end() ? &found->second : nullptr;
}

void ScriptDomain::addResolver(const Type& type, MemberResolver resolver) {
    m_resolvers[&type] = std::move(resolver);
}

const MemberResolver* ScriptDomain::findResolver(const Type& type) const {
    const auto found = m_resolvers.find(&type);
    return found != m_resolvers.end() ? &found->second : nullptr;
}

void ScriptDomain::setGlobal(const std::string& name, const Value& value) {
    const std::scoped_lock lock(m_core->mutex);
    lua_State* const lua = m_core->state();
    m_core->push(lua, value);
    lua_setglobal(lua, name.c_str());
}

void ScriptDomain::sleep(double seconds) const {
    const int depth = m_core->mutex.releaseAll();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    m_core->mutex.reacquire(depth);
}

} // namespace kelvarra::engine::script
