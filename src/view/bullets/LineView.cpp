/*
 * Keeps a line stretched between two transforms, copying their positions into it at intervals
 * instead of in each frame. The setters only store ends, look and visibility; OnFrame does the
 * drawing once the interval has passed.
 */
#include "view/bullets/LineView.h"

#include "app/services/SimpleLoader.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"

namespace kelvarra {
namespace {

glm::vec3 positionOf(const engine::Handle<engine::Transform>& end) {
    // An end that is unset or gone counts as the world origin.
    return end ? end->position() : glm::vec3(0);
}

} // namespace

void LineView::OnCreate() {
    m_line = object().getComponent<engine::LineVisual>();
    if (!m_line) {
        m_line = object().addComponent<engine::LineVisual>();
    }
}

void LineView::setStart(engine::Transform& start, float offset) {
    StartPosition = start;
    yOffset = offset;
}

void LineView::setLook(float startWidth, float endWidth, const char* materialPath) {
    if (!m_line) {
        return;
    }
    m_line->startWidth = startWidth;
    m_line->endWidth = endWidth;
    m_line->material = SimpleLoader::Load<engine::Material>(materialPath);
}

void LineView::setShown(bool shown) {
    Enabled = shown;
    if (m_line) {
        m_line->setEnabled(shown);
    }
}

void LineView::OnFrame() {
    if (!Enabled) {
        return;
    }
    // With an interval of 0.5 and frames of 0.2 seconds the count goes 0.2, 0.4, 0.6, and the
    // fourth frame redraws.
    if (nextTime < interval) {
        nextTime += engine::frameTime().delta();
        return;
    }
    nextTime = 0;
    // While time stands still the line keeps its points.
    if (engine::frameTime().scale() == 0 || !m_line) {
        return;
    }
    const glm::vec3 lift{0, yOffset, 0};
    m_line->points = {positionOf(StartPosition) + lift, positionOf(EndPostion) + lift};
}

} // namespace kelvarra
