/*
 * Finds four line projectors at creation and lays them out anew from `rect` in every frame, so a
 * change to `rect` shows at the next one.
 */
#include "view/pointers/BattleRangeBox.h"

#include "app/services/GameUtility.h"

namespace kelvarra {
namespace {

// A child that was not found leaves its handle empty and is skipped, while the other lines are
// still placed.
void place(const engine::Handle<engine::GroundProjector>& line, const glm::vec3& position) {
    if (line) {
        line->transform().setPosition(position);
    }
}

} // namespace

void BattleRangeBox::OnCreate() {
    m_left = GameUtility::GetChildComponent<engine::GroundProjector>(object(), "Line_Left");
    m_right = GameUtility::GetChildComponent<engine::GroundProjector>(object(), "Line_Right");
    m_top = GameUtility::GetChildComponent<engine::GroundProjector>(object(), "Line_Top");
    m_down = GameUtility::GetChildComponent<engine::GroundProjector>(object(), "Line_Down");
}

void BattleRangeBox::OnFrame() {
    const float width = rect.z;
    const float depth = rect.w;
    transform().setPosition({rect.x, 0, rect.y});
    // Written as a negation so that a NaN size is turned away too; the lines then stay where they
    // last were.
    if (!(width > 0 && depth > 0)) {
        return;
    }
    // The lines lie about the world's origin, not about the box's place.
    const float height = ProjectorHeight;
    place(m_left, {-width / 2, height, 0});
    place(m_right, {width / 2, height, 0});
    for (const engine::Handle<engine::GroundProjector>& line : {m_top, m_down}) {
        if (line) {
            // With a ratio of 0.1 and a width of 10 this gives 0.1 * 10 * 0.5 = 0.5.
            line->aspectRatio = AspectRatio * width * 0.5F;
        }
    }
    place(m_top, {0, height, depth / 2});
    place(m_down, {0, height, -depth / 2});
}

} // namespace kelvarra
