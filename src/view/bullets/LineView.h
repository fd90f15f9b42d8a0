#pragma once

#include "engine/render/LineVisual.h"
#include "engine/world/Component.h"
#include "view/hooks/Tether.h"

namespace kelvarra {

/// A straight line between two moving transforms, redrawn at an interval, such as the puppeteer's strings.
class LineView : public engine::Component, public Tether {
public:
    engine::Handle<engine::Transform> StartPosition;
    engine::Handle<engine::Transform> EndPostion;
    /// Both ends are drawn this much higher.
    float yOffset = 0;
    /// Seconds between redraws.
    float interval = 0.5F;
    float nextTime = 0;
    bool Enabled = true;
    /// The line of its own object; one is added when it has none.
    engine::Handle<engine::LineVisual> m_line;

    void setRefreshInterval(float seconds) override { interval = seconds; }
    void setStart(engine::Transform& start, float offset) override;
    void setEnd(engine::Transform& end) override { EndPostion = end; }
    void setLook(float startWidth, float endWidth, const char* materialPath) override;
    void setShown(bool shown) override;

    void OnCreate() override;
    void OnFrame() override;
};

} // namespace kelvarra
