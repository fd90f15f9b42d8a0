#include "app/GameTypes.h"

#include "app/services/update/DownloadMgr.h"
#include "engine/world/DeclareComponent.h"

namespace kelvarra {

void declareGameTypes() {
    engine::declareComponent<DownloadMgr>("DownloadMgr");
}

} // namespace kelvarra
