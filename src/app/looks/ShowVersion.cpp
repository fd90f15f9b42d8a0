/*
 * Rewrites the label from the two version strings every frame, so a changed version appears by
 * itself.
 */
#include "app/looks/ShowVersion.h"

#include "app/services/update/VersionConfig.h"
#include "engine/ui/UiGraphic.h"
#include "engine/world/Object.h"

namespace kelvarra {

void ShowVersion::OnFrame() {
    object().component<engine::UiText>().text = VersionConfig::app_version + " build " + VersionConfig::res_version;
}

} // namespace kelvarra
