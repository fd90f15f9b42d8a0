/*
 * Gathers the declarations of the game's types in one call: the application's own components are
 * declared here by name, and each subsystem then declares its own through a function. A new
 * component is added to the first group or to the function of its subsystem.
 */
#include "app/GameTypes.h"

#include "app/AudioManager.h"
#include "app/HeartBeat.h"
#include "app/SDKManager.h"
#include "app/StartAppUI.h"
#include "app/bindings/Bindings.h"
#include "app/looks/LightmapAutoLoad.h"
#include "app/looks/ShaderRecover.h"
#include "app/looks/ShowVersion.h"
#include "app/screens/ScreenHosts.h"
#include "app/services/update/DownloadMgr.h"
#include "app/ui/AppUiTypes.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Rendering.h"
#include "engine/skeleton/SkeletonVisual.h"
#include "engine/ui/UiTypes.h"
#include "engine/world/DeclareComponent.h"
#include "scene/SceneTypes.h"

namespace kelvarra {

void declareGameTypes() {
    engine::declareComponent<DownloadMgr>("DownloadMgr");
    engine::declareComponent<StartAppUI>("StartAppUI");
    // The text and the member pointer are paired by hand. Renaming the member in the class leaves
    // the declared name as it was, so whatever refers to "bStart" by name goes on working.
    engine::declareComponent<HeartBeat>("HeartBeat").field("bStart", &HeartBeat::bStart);
    engine::declareComponent<ShaderRecover>("ShaderRecover").field("m_bIsRecovered", &ShaderRecover::m_bIsRecovered);
    engine::declareComponent<LightmapAutoLoad>("LightmapAutoLoad");
    engine::declareComponent<ShowVersion>("ShowVersion");
    declareScreenHosts();
    declareSDKManager();
    declareBindings();
    engine::declareRenderTypes();
    engine::declareParticleTypes();
    engine::declareSkeletonTypes();
    engine::declareUiTypes();
    declareAppUiTypes();
    declareSceneTypes();
    engine::declareAudioTypes();
    declareAudioManager();
}

} // namespace kelvarra
