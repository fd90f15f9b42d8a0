#include "app/GameTypes.h"

#include "app/HeartBeat.h"
#include "app/SDKManager.h"
#include "app/StartAppUI.h"
#include "app/bindings/Bindings.h"
#include "app/screens/ScreenHosts.h"
#include "app/services/update/DownloadMgr.h"
#include "app/ui/AppUiTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/world/DeclareComponent.h"

namespace kelvarra {

void declareGameTypes() {
    engine::declareComponent<DownloadMgr>("DownloadMgr");
    engine::declareComponent<StartAppUI>("StartAppUI");
    engine::declareComponent<HeartBeat>("HeartBeat").field("bStart", &HeartBeat::bStart);
    declareScreenHosts();
    declareSDKManager();
    declareBindings();
    engine::declareUiTypes();
    declareAppUiTypes();
}

} // namespace kelvarra
