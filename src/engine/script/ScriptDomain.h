#pragma once

#include "engine/script/ScriptError.h"
#include "engine/script/ScriptValue.h"

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace kelvarra::engine::script {

class Adaptor;

/// A class that a script declared with `class(fullName, base, interfaces...)`. Loading an assembly again makes new
/// types; the old ones live on for the objects made from them.
struct ScriptType {
    std::string fullName;
    /// The script class it derives from, or null.
    const ScriptType* base = nullptr;
    /// The host class that it or a script base derives from, then the host interfaces that it declares itself.
    std::vector<const Type*> hostTypes;
    /// The host types that it declares itself, without those of its script bases.
    std::vector<const Type*> ownHostTypes;
    int classReference = 0;

    /// True for the type itself too.
    bool derivesFrom(const ScriptType& other) const;
};

/// A script function found on a class by name and number of parameters, `self` not counted.
struct ScriptMethod {
    const ScriptType* owner = nullptr;
    std::string name;
    int parameterCount = 0;
    ScriptObject function;
};

/// What `Object:AddComponent(T)` and the like do instead of the host method. The arguments start with the receiver.
using Redirection = std::function<Value(Arguments arguments)>;

/// Answers for members that a host type has no declaration of, such as the fields of messages. Nothing means no
/// such member.
struct MemberResolver {
    std::function<std::optional<Value>(const Value& self, std::string_view key)> get;
    /// False when there is no such member to write.
    std::function<bool(const Value& self, std::string_view key, const Value& value)> set;
};

/// A signature that scripts may hand host code a function with.
struct CallbackSignature {
    enum class Kind { Callback, Function, Conversion };
    Kind kind;
    /// The parameter list, or the host callback type that a conversion makes.
    std::string name;

    auto operator<=>(const CallbackSignature&) const = default;
};

struct DomainSettings {
    /// Scripts may open files only below this folder; empty: no files at all.
    std::string fileRoot;
};

/// One Lua interpreter with the classes of the assemblies loaded into it.
///
/// Every entry holds the domain's one recursive lock for the whole call, from whatever thread; each thread runs on a
/// Lua thread of its own, so the lock can be let go while a script sleeps. Host failures inside a script call become
/// script errors, and script errors reach C++ as `ScriptError`.
class ScriptDomain {
public:
    explicit ScriptDomain(DomainSettings settings = {});
    ScriptDomain(const ScriptDomain&) = delete;
    ScriptDomain& operator=(const ScriptDomain&) = delete;
    ~ScriptDomain();

    /// Runs every module of a script assembly (its encoded bytes) in name order, each after those it requires.
    /// Classes it declares replace those of the same name. Throws when the bytes are no assembly or a module fails.
    void loadAssembly(std::string_view bytes);
    /// The same, from the module sources by name ("screens.Login").
    void loadModules(const std::map<std::string, std::string>& modules);

    /// Throws std::out_of_range ("key not found") when no class of that name is loaded.
    const ScriptType& type(std::string_view fullName) const;
    const ScriptType* findType(std::string_view fullName) const;
    std::size_t typeCount() const;

    /// Makes an object of the class and runs its constructor `ctor` of as many parameters as `arguments`, if it has
    /// one; otherwise no constructor runs. Returns the host object that stands for it, holding the script object
    /// too, or the script object itself when its class has no host type. Throws std::out_of_range for an unknown
    /// name.
    Value create(std::string_view fullName, Arguments arguments = {});
    Value create(const ScriptType& type, Arguments arguments = {});
    /// An object whose constructor does not run, and no host object for it.
    ScriptObject createBare(const ScriptType& type);

    /// Makes `host` the host object of `object`, which then stands for it where host code wants one. The object keeps
    /// what `host` owns alive.
    void attachHost(const ScriptObject& object, const Value& host);
    /// Refers to `object` without keeping it alive, as a host object that it owns does.
    ScriptObject weakReference(const ScriptObject& object);

    /// Searches the class, then its script bases. Null when none has it.
    std::optional<ScriptMethod> findMethod(const ScriptType& type, std::string_view name, int parameterCount) const;
    /// A function of the class that takes no `self`, counting all its parameters.
    std::optional<ScriptMethod> findStatic(const ScriptType& type, std::string_view name, int parameterCount) const;
    /// The most derived script function of that name on the class, whatever its parameters.
    std::optional<ScriptMethod> findOverride(const ScriptType& type, std::string_view name) const;

    /// Calls `method` on `receiver` (a script object, or a host object that stands for one). Throws std::logic_error
    /// for a missing method.
    Value invoke(const std::optional<ScriptMethod>& method, const Value& receiver, Arguments arguments = {});
    /// Calls a function found by `findStatic`; throws std::logic_error for a missing one.
    Value invokeStatic(const std::optional<ScriptMethod>& method, Arguments arguments = {});
    /// Calls a script function or any callable script value.
    Value call(const Value& function, Arguments arguments = {});
    /// Runs a piece of script text; for tools and tests.
    Value run(std::string_view text, std::string_view chunkName = "=run");

    /// The script object that `value` is or stands for, or null.
    ScriptObject scriptObjectOf(const Value& value) const;
    /// The class of `value`, a script object or class or host object bound to one; null otherwise.
    const ScriptType* scriptTypeOf(const Value& value) const;

    /// Lets the class's host types be served by `adaptor`, which creates the host object of each new script object.
    void registerAdaptor(std::unique_ptr<Adaptor> adaptor);
    std::size_t adaptorCount() const { return m_adaptors.size(); }
    /// Tells the domain how to find the script object inside a host object of `hostObjectType`.
    void registerHostObjectType(const Type& hostObjectType, std::function<ScriptObject(void* address)> scriptObject);

    /// Throws std::logic_error for a signature registered before.
    void registerCallback(CallbackSignature signature);
    const std::set<CallbackSignature>& callbacks() const { return m_callbacks; }
    /// Scripts calling `name` on a `type` (or on a type derived from it) reach `redirection` instead. Throws for a
    /// method redirected before.
    void redirect(const Type& type, const std::string& name, Redirection redirection);
    std::size_t redirectionCount() const { return m_redirections.size(); }
    void addResolver(const Type& type, MemberResolver resolver);

    /// A global of every script, such as a table of constants.
    void setGlobal(const std::string& name, const Value& value);

    /// Held for every call into scripts.
    RecursiveLock& mutex() const;

    /// Lets go of the lock, as often as this thread holds it, for `duration` seconds, then takes it again.
    void sleep(double seconds) const;

    DomainCore& core() const { return *m_core; }
    const std::shared_ptr<DomainCore>& sharedCore() const { return m_core; }
    const Redirection* findRedirection(const Type& type, const std::string& name) const;
    const MemberResolver* findResolver(const Type& type) const;
    /// The script object that a host object of an adaptor stands for, or null.
    ScriptObject boundScriptObject(const Instance& instance) const;

    /// For `class` in scripts: enters the type into the table, replacing one of the same name.
    const ScriptType& declareClass(ScriptType type);

private:
    /// Searches the class, then its script bases, for a function of `name` taking `parameterCount` parameters
    /// besides `selfCount` receivers (or any number of them); with no count, the first of that name is taken.
    std::optional<ScriptMethod> lookUp(const ScriptType& type, std::string_view name, std::optional<int> parameterCount,
                                       int selfCount) const;

    Adaptor* adaptorFor(const ScriptType& type) const;

    std::shared_ptr<DomainCore> m_core;
    DomainSettings m_settings;
    std::deque<ScriptType> m_types;
    std::map<std::string, const ScriptType*, std::less<>> m_typeTable;
    std::vector<std::unique_ptr<Adaptor>> m_adaptors;
    std::map<const Type*, std::function<ScriptObject(void*)>> m_hostObjectTypes;
    std::set<CallbackSignature> m_callbacks;
    std::map<std::pair<const Type*, std::string>, Redirection, std::less<>> m_redirections;
    std::map<const Type*, MemberResolver> m_resolvers;
};

} // namespace kelvarra::engine::script
