#pragma once

#include "app/ScriptHosting.h"
#include "app/services/AppDomain.h"
#include "engine/world/Component.h"

namespace kelvarra {

/// Starts the application on the start scene's canvas: makes the script domain, loads the script assembly into it,
/// registers the host once per process, then creates the start facade and calls it every frame.
class StartAppUI : public engine::Component {
public:
    static constexpr const char* kFacadeName = "HotFix_View.StartAppFacade";

    /// Set once the host registrations have begun in this process.
    static inline bool bInited = false;
    static engine::script::ScriptDomain*& domain() { return appdomain; }

    void OnCreate() override;
    void OnFrame() override { m_facade.update(); }

    /// One step a frame until the assembly is read; then loads it and creates the facade.
    engine::Routine LoadHotFixAssembly();
    void OnHotFixLoaded();

    const FacadeHost& facade() const { return m_facade; }

private:
    FacadeHost m_facade;
    /// The bytes of the assembly, kept while the component lives.
    std::string fs;
};

} // namespace kelvarra
