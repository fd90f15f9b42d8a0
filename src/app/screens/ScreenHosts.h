#pragma once

#include "app/ScriptHosting.h"
#include "engine/world/Component.h"
#include "engine/world/Transform.h"

#include <span>

namespace kelvarra {

/// When a screen host calls its facade's "OnUpdate".
enum class ScreenUpdate { Never, EachFrame, AfterEachFrame };

struct ScreenSpec {
    /// The component's name; the facade is "HotFix_View." + this name without "UI" + "Facade".
    const char* host;
    ScreenUpdate update;
};

/// The 62 screens whose code is in the scripts.
std::span<const ScreenSpec> screenSpecs();

/// The one native piece of a script screen, on its root object: creates the screen's facade with that object, calls
/// its "OnUpdate" if the screen has one, and its "OnRemove" when the object goes.
class ScreenHost : public engine::Component {
public:
    explicit ScreenHost(const ScreenSpec& spec) : m_spec(spec) {}

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    const ScreenSpec& spec() const { return m_spec; }
    std::string facadeName() const;
    const FacadeHost& facade() const { return m_facade; }

    // Only the lose screen declares these, for its template to set.
    engine::Handle<engine::Transform> loseImage;
    engine::Handle<engine::Object> btnClose;

private:
    bool is(std::string_view host) const { return m_spec.host == host; }

    const ScreenSpec& m_spec;
    FacadeHost m_facade;
};

/// Declares a component for each screen, named after its host.
void declareScreenHosts();

} // namespace kelvarra
