/*
 * Keeps a ground projector alive while bShow is set. OnFrame makes it, moves it and destroys it.
 * The Change methods restyle a live one, and m_fSize carries the size over to the next.
 */
#include "scene/status/BattlePlayerPlaceZone.h"

#include "app/services/SimpleLoader.h"
#include "engine/world/Object.h"
#include "scene/hand/HandLayout.h"
#include "scene/ports/BattleScreen.h"

namespace kelvarra {
namespace {

constexpr float kAboveHero = 2;

} // namespace

void BattlePlayerPlaceZone::ChangeSize(Fix64 size) {
    m_fSize = size.toFloat();
    if (m_zoneObject) {
        BattleScreen::current().setProjectorSize(*m_zoneObject, m_fSize * hand::kProjectorMargin);
    }
}

// Without a projector the call has no effect, since the choice is not stored as the size is.
void BattlePlayerPlaceZone::ChangePlaceZoneInRange(bool inRange) {
    if (m_zoneObject) {
        BattleScreen::current().setProjectorMaterial(*m_zoneObject,
                                                     inRange ? "Materials/Projection1" : "Materials/Projection2");
    }
}

void BattlePlayerPlaceZone::OnFrame() {
    if (!bShow) {
        if (m_zoneObject) {
            m_zoneObject->destroy();
            m_zoneObject = nullptr;
        }
        return;
    }
    if (!m_zoneObject) {
        m_zoneObject = SimpleLoader::InstantiateObject("Prefabs/Projection");
        if (!m_zoneObject) {
            return;
        }
        m_zoneObject->setParent(&object());
        // ChangeSize may have run before the projector existed, so the stored size is applied
        // here.
        BattleScreen::current().setProjectorSize(*m_zoneObject, m_fSize * hand::kProjectorMargin);
    }
    m_zoneObject->transform().setPosition(transform().position() + glm::vec3(0, kAboveHero, 0));
}

} // namespace kelvarra
