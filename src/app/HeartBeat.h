#pragma once

#include "app/ScriptHosting.h"
#include "engine/world/Component.h"

namespace kelvarra {

/// Hosts the heartbeat facade for the rest of the process and calls it every frame, whatever scene is shown.
class HeartBeat : public engine::Component {
public:
    static constexpr const char* kFacadeName = "HotFix_View.HeartBeatFacade";

    static inline engine::Handle<HeartBeat> Instance;

    /// The facade is called only while it is set.
    bool bStart = true;

    void OnCreate() override;
    void OnFrame() override;

    const FacadeHost& facade() const { return m_facade; }

private:
    FacadeHost m_facade;
};

} // namespace kelvarra
