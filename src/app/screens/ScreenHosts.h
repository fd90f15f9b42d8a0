#pragma once

#include "app/ScriptHosting.h"
#include "engine/world/Component.h"
#include "engine/world/Transform.h"

#include <span>

namespace kelvarra {

/// When a screen host calls its facade's "OnUpdate".
enum class ScreenUpdate { Never, EachFrame, AfterEachFrame };

/// A row of the table of script screens.
struct ScreenEntry {
    /// The component's name; the facade is "HotFix_View." + this name without "UI" + "Facade".
    const char* host;
    ScreenUpdate update;
};

/// The 62 screens whose code is in the scripts.
std::span<const ScreenEntry> screenEntries();

/// The one native piece of a script screen, on its root object: creates the screen's facade with that object, calls
/// its "OnUpdate" if the screen has one, and its "OnRemove" when the object goes.
class ScreenHost : public engine::Component {
public:
    explicit ScreenHost(const ScreenEntry& entry) : m_entry(entry) {}

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    const ScreenEntry& entry() const { return m_entry; }
    std::string facadeName() const;
    const FacadeHost& facade() const { return m_facade; }

    // Only the lose screen declares these, for its template to set.
    engine::Handle<engine::Transform> loseImage;
    engine::Handle<engine::Object> btnClose;

private:
    bool is(std::string_view host) const { return m_entry.host == host; }

    const ScreenEntry& m_entry;
    FacadeHost m_facade;
};

/// Declares a component for each screen, named after its host.
void declareScreenHosts();

} // namespace kelvarra
