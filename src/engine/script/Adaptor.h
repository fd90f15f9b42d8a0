#pragma once

#include "engine/script/ScriptDomain.h"

namespace kelvarra::engine::script {

/// Lets script classes derive from host classes or implement host interfaces. The domain asks the adaptor that serves
/// one of a class's host types for the host object of each new script object.
class Adaptor {
public:
    virtual ~Adaptor() = default;

    /// The host types that the script classes it serves derive from or implement.
    virtual std::vector<const Type*> baseTypes() const = 0;
    /// Makes the host object that stands for `instance`, bound to both. The script object comes to own what the
    /// result owns, so the host object refers to it weakly (`ScriptDomain::weakReference`).
    virtual Value create(ScriptDomain& domain, ScriptObject instance) = 0;
};

/// What every host object of an adaptor has: the script object it stands for, and its domain.
class Bound {
public:
    virtual ~Bound() = default;

    ScriptObject instance;
    ScriptDomain* appdomain = nullptr;

    void bind(ScriptDomain& domain, ScriptObject object) {
        appdomain = &domain;
        instance = std::move(object);
    }
    const ScriptType& scriptType() const;
    /// The script's own text when its class defines `ToString`, else the class's full name.
    std::string scriptText() const;
};

/// One operation of a host object that forwards to a script method, looked up once, found or not.
class CachedMethod {
public:
    CachedMethod(const char* name, int parameterCount, const char* fallback = nullptr)
        : m_name(name), m_fallback(fallback), m_parameterCount(parameterCount) {}

    /// The method, looked up on the first call only.
    const std::optional<ScriptMethod>& find(const Bound& host);
    /// Invokes it on the host's script object, or returns `otherwise` when there is none.
    Value forward(const Bound& host, Arguments arguments = {}, Value otherwise = {});

private:
    const char* m_name;
    const char* m_fallback;
    int m_parameterCount;
    bool m_looked = false;
    std::optional<ScriptMethod> m_method;
};

/// Decides, for one operation of an adaptor, whether a call runs the script's override or the host base. Shared by
/// every script class that the adaptor serves: while an override runs, calls of the same operation run the base.
class OverrideRecord {
public:
    OverrideRecord(const char* name, int parameterCount) : m_name(name), m_parameterCount(parameterCount) {}

    /// Runs the script's override of the operation, or `base` when there is none or one is already running. The
    /// domain's lock covers the test and the call, so no other thread finds the flag set by this call.
    template <class Base>
    Value run(const Bound& host, Arguments arguments, Base&& base) {
        const std::scoped_lock lock(host.appdomain->mutex());
        const std::optional<ScriptMethod> override = invoking ? std::nullopt : overrideFor(host);
        if (!override) {
            return std::forward<Base>(base)();
        }
        invoking = true;
        struct Clear {
            bool& flag;
            ~Clear() { flag = false; }
        } const clear{invoking};
        return host.appdomain->invoke(override, valueOf(host.instance), arguments);
    }

    bool invoking = false;

private:
    std::optional<ScriptMethod> overrideFor(const Bound& host);

    const char* m_name;
    int m_parameterCount;
    bool m_foundOnce = false;
};

} // namespace kelvarra::engine::script
