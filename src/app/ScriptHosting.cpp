/*
 * Drives a script facade through its life: create stores the domain, the class and the object, and
 * update and remove then call script methods on that object while exists() holds.
 */
#include "app/ScriptHosting.h"

#include "app/services/AppDomain.h"
#include "engine/notify/Facade.h"
#include "engine/reflect/Convert.h"

namespace kelvarra {

engine::script::ScriptDomain& requireDomain() {
    if (appdomain == nullptr) {
        throw std::logic_error("null reference: there is no script domain");
    }
    return *appdomain;
}

void FacadeHost::create(engine::script::ScriptDomain* domain, const std::string& fullName, engine::Arguments arguments,
                        bool withUpdate) {
    if (domain == nullptr) {
        throw std::logic_error("null reference: there is no script domain");
    }
    m_domain = domain;
    type = &domain->type(fullName);
    engine::Value created = domain->create(*type, arguments);
    // Only a facade will do.
    engine::fromValue<std::shared_ptr<engine::Facade>>(created.expanded());
    // Stored only once the conversion above has passed without throwing, so a first create that
    // fails leaves exists() false, and update and remove do nothing.
    facade = std::move(created);
    if (withUpdate) {
        methodUpdate = domain->findMethod(*type, "OnUpdate", 0);
    }
}

void FacadeHost::update() const {
    if (exists()) {
        m_domain->invoke(methodUpdate, facade);
    }
}

void FacadeHost::remove() const {
    if (exists()) {
        m_domain->invoke(m_domain->findMethod(*type, "OnRemove", 0), facade);
    }
}

} // namespace kelvarra
