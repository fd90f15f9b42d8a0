#include "engine/script/Adaptor.h"

namespace kelvarra::engine::script {

const ScriptType& Bound::scriptType() const {
    if (!instance || instance->type() == nullptr) {
        throw std::logic_error("no script object is bound");
    }
    return *instance->type();
}

std::string Bound::scriptText() const {
    const ScriptType& type = scriptType();
    if (const auto own = appdomain->findMethod(type, "ToString", 0)) {
        const Value text = appdomain->invoke(own, valueOf(instance));
        return text.text() != nullptr ? *text.text() : type.fullName;
    }
    return type.fullName;
}

const std::optional<ScriptMethod>& CachedMethod::find(const Bound& host) {
    if (!m_looked) {
        m_method = host.appdomain->findMethod(host.scriptType(), m_name, m_parameterCount);
        if (!m_method && m_fallback != nullptr) {
            m_method = host.appdomain->findMethod(host.scriptType(), m_fallback, m_parameterCount);
        }
        m_looked = true;
    }
    return m_method;
}

Value CachedMethod::forward(const Bound& host, Arguments arguments, Value otherwise) {
    if (!host.instance) {
        return otherwise;
    }
    const std::optional<ScriptMethod>& method = find(host);
    return method ? host.appdomain->invoke(method, valueOf(host.instance), arguments) : otherwise;
}

std::optional<ScriptMethod> OverrideRecord::overrideFor(const Bound& host) {
    m_foundOnce = true;
    if (!host.instance) {
        return std::nullopt;
    }
    return host.appdomain->findMethod(host.scriptType(), m_name, m_parameterCount);
}

} // namespace kelvarra::engine::script
