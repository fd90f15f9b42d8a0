/*
 * Fills the scoreboard, the minimap's overlays, the help and the delay label from the battle's
 * global state, which the components poll each frame or read once at creation or start.
 * BattleDetailView hands each scoreboard row its player, and the row draws itself from then on.
 * MiniMapRect turns ground points into minimap positions and MiniMapClickAndDrag does the reverse,
 * so the two must agree on the map's size and centre. What kind of battle is running, a replay, a
 * single room or another, decides which help appears.
 */
#include "scene/hud/HeadsUp.h"

#include "app/services/AppTools.h"
#include "app/services/settings/XMLManage.h"
#include "battle/GameData.h"
#include "battle/players/Player.h"
#include "battle/players/Troop.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Object.h"
#include "map/MapCatalog.h"
#include "net/NetPacket.pb.h"
#include "net/UDPManager.h"
#include "scene/SceneObjects.h"
#include "scene/ports/BattleScreen.h"
#include "view/camera/CameraFollow.h"

namespace kelvarra {
namespace {

constexpr engine::LayerMask kMinimapGround = (1U << 9) | (1U << 10);
constexpr float kRectShare = 0.75F;
/// The rectangle's y is laid out from the minimap's top.
constexpr float kRectTop = 300;
constexpr Fix64 kNoticeSeconds = 3;
constexpr float kDelayPeriod = 1;
constexpr std::int64_t kLongestDelay = 1000;

void writeText(const engine::Handle<engine::Object>& text, const std::string& value) {
    if (text) {
        BattleScreen::current().setText(*text, value);
    }
}

// Empty both when the screen gives no ray and when the ray misses the ground layers; each caller
// picks its own fallback.
std::optional<glm::vec3> groundUnder(glm::vec2 screen) {
    const auto ray = BattleScreen::current().screenRay(screen);
    if (!ray) {
        return std::nullopt;
    }
    const auto hit = engine::physics().raycast(*ray, engine::Physics::kUnlimited, kMinimapGround);
    return hit ? std::optional(hit->point) : std::nullopt;
}

glm::vec2 screenSize() {
    return engine::Engine::current().service<engine::Input>().screenSize();
}

bool singleRoomBattle() {
    return GameData::g_GameType == Packet::ROOM_SINGLE;
}

} // namespace

void BattleDetailPlayerView::OnFrame() {
    if (player == nullptr) {
        AppTools::Log("BattleDetailPlayerView update");
        return;
    }
    // The colour is settled here rather than at start because the player arrives later, from
    // BattleDetailView. The left and right colours are for the local player alone; everyone else
    // gets kOtherColour, whatever the troop.
    if (!m_bInited) {
        m_bInited = true;
        const bool own = player->m_nPlayerId == UDPManager::Instance().PlayerId();
        color = !own ? kOtherColour : player->troop().m_troopId == 1 ? kOwnColourLeft : kOwnColourRight;
    }
    BattleScreen& screen = BattleScreen::current();
    if (ImageHead) {
        screen.setSprite(*ImageHead, "image/playerHead/" + player->m_avatar);
    }
    if (ImageFrame) {
        screen.setSprite(*ImageFrame, "image/playerFrame/frame_" + std::to_string(player->m_frame));
    }
    writeText(LabelName, "<color=" + color + ">" + player->m_name + "</color>");
    writeText(LabelKill, std::to_string(player->m_nKillTimes));
    writeText(LabelDie, std::to_string(player->m_nDieTimes));
    writeText(LabelDestroyTower, std::to_string(player->m_nDestroyTowerTimes));
}

void BattleDetailView::OnFrame() {
    // The rows are handed out once, in the first frame that has troops. Until then the rows keep a
    // null player and draw nothing.
    if (m_bInited || GameData::g_troopManager.m_listTroops.empty()) {
        return;
    }
    m_bInited = true;
    for (const Troop* troop : GameData::g_troopManager.m_listTroops) {
        auto* const rows = troop->m_troopId == 1   ? &list_leftBattleDetailPlayerView
                           : troop->m_troopId == 2 ? &list_rightBattleDetailPlayerView
                                                   : nullptr;
        if (rows == nullptr) {
            continue;
        }
        // The shorter list sets the limit, so surplus players get no row and surplus rows get no
        // player.
        for (std::size_t i = 0; i < std::min(rows->size(), troop->m_listPlayer.size()); ++i) {
            if ((*rows)[i]) {
                (*rows)[i]->player = troop->m_listPlayer[i];
            }
        }
    }
}

void MiniMapRect::OnFrame() {
    const glm::vec2 screen = screenSize();
    // A width of 0 means not sized yet. Sizing waits for the map size because it divides by it,
    // and it happens once, whereas the position is worked out again each frame.
    if (m_fRectWidth == 0 && GameData::g_v2MapSize != glm::vec2()) {
        size(screen);
    }
    if (m_fRectWidth > 0) {
        place(screen);
    }
}

// Measures the ground seen between two opposite screen corners as a share of the map and scales
// the minimap's extent by it. With a map 100 wide, ground from x = -20 to 20 and an extent of 300,
// the width is 0.75 * 40 / 100 * 300 = 90.
void MiniMapRect::size(glm::vec2 screen) {
    const auto* const own = object().getComponent<engine::UiRect>();
    if (own == nullptr) {
        return;
    }
    const glm::vec2 extent = own->extent();
    const glm::vec2 map = GameData::g_v2MapSize;
    const glm::vec3 first = groundUnder({0, 0}).value_or(glm::vec3());
    float d = 0;
    float e = 0;
    if (const auto corner = groundUnder(screen)) {
        d = corner->x;
        e = corner->z;
    } else {
        // When the ray through the far corner finds no ground, x and z are taken from the two
        // remaining corners, one each.
        d = groundUnder({screen.x, 0}).value_or(glm::vec3()).x;
        e = groundUnder({0, screen.y}).value_or(glm::vec3()).z;
    }
    // A miss leaves 0 in d or e; that side then takes kRectShare of the minimap's full extent.
    m_fRectWidth = kRectShare * (d == 0 ? extent.x : (d - first.x) / map.x * extent.x);
    m_fRectHeight = kRectShare * (e == 0 ? extent.y : (e - first.z) / map.y * extent.y);
    if (CameraRect) {
        CameraRect->size = {m_fRectWidth, m_fRectHeight};
    }
}

void MiniMapRect::place(glm::vec2 screen) const {
    const auto* const own = object().getComponent<engine::UiRect>();
    if (own == nullptr || !CameraRect) {
        return;
    }
    const glm::vec2 extent = own->extent();
    const glm::vec2 map = GameData::g_v2MapSize;
    const glm::vec2 centre = GameData::g_v2MapCenter;
    // The halves are whole pixels. If the middle of the screen shows no ground, the last point
    // that the camera reported stands in.
    const glm::vec3 q = groundUnder(glm::vec2(glm::ivec2(screen) / 2)).value_or(Center);
    // Shifting by the centre and half the map makes the map's low edge 0. With a map of 100 by 100
    // centred on 0, an extent of 300 by 300 and q at x = 25, z = 25, both shares are 0.75, giving
    // x = 225 and y = 225 - 300 = -75.
    CameraRect->position = {(q.x - centre.x + map.x / 2) / map.x * extent.x,
                            (q.z - centre.y + map.y / 2) / map.y * extent.y - kRectTop};
}

void MiniMapClickAndDrag::OnStart() {
    m_rt = object().getComponent<engine::UiRect>();
}

bool MiniMapClickAndDrag::handles(engine::PointerEventKind kind) const {
    using Kind = engine::PointerEventKind;
    // The begin and end of a drag are accepted too, though onPointer acts on Click and Drag alone.
    return kind == Kind::Click || kind == Kind::Drag || kind == Kind::DragBegin || kind == Kind::DragEnd;
}

void MiniMapClickAndDrag::onPointer(engine::PointerEventKind kind, const engine::PointerData& data) {
    if (kind == engine::PointerEventKind::Click || kind == engine::PointerEventKind::Drag) {
        SetCameraMoveTo(data.position);
    }
}

void MiniMapClickAndDrag::SetCameraMoveTo(glm::vec2 screen) const {
    if (!m_rt) {
        return;
    }
    // The point's share of the minimap from its bottom left. On a screen of the reference size one interface unit is
    // one pixel and this is the offset from the screen's top-left corner over the rectangle's size; on any other the
    // rectangle is scaled with the interface, and so is the click.
    const engine::UiPlacement place = m_rt->placement();
    const glm::vec2 share = (m_rt->screenToLocal(screen) - place.localMin()) / place.size;
    const glm::vec2 map = GameData::g_v2MapSize;
    const glm::vec2 centre = GameData::g_v2MapCenter;
    // The inverse of the mapping in MiniMapRect::place: on a map 100 wide centred on 0, a share of
    // 0.75 gives x = 75 - 50 = 25, and a share of 0.5 gives the centre.
    GameData::g_v3CameraMoveTo = {share.x * map.x - map.x / 2 + centre.x, 0, centre.y + share.y * map.y - map.y / 2};
    GameData::g_v3CameraMoveDirection = glm::vec3();
    // Only a replay clears the camera's m_player here; in a live battle it stays as it was.
    if (GameData::g_bRplayMode) {
        if (CameraFollow* const camera = mainCameraFollow()) {
            camera->m_player = nullptr;
        }
    }
}

void MiniMapAttackNoticeView::OnStart() {
    // The handles are static so that ShowNotice can be called without an instance. They are filled
    // here, before the object hides itself, and until then ShowNotice only moves the deadline.
    m_sNoticeObject = object();
    m_psNotice = object().getComponentInChildren<engine::ParticleEmitter>(engine::Search::InactiveToo);
    if (m_psNotice) {
        m_psNotice->stop();
    }
    object().setActive(false);
}

void MiniMapAttackNoticeView::ShowNotice(BattleUnitObject* /*unit*/) {
    if (m_sNoticeObject) {
        m_sNoticeObject->setActive(true);
    }
    if (m_psNotice) {
        m_psNotice->play();
    }
    // Each hit starts the wait afresh: hits at 10 and 12 seconds keep the notice up until the
    // logic time passes 15.
    m_fixNextHide = GameData::g_fixGameLogicTime + kNoticeSeconds;
}

void MiniMapAttackNoticeView::OnFrame() {
    if (GameData::g_fixGameLogicTime > m_fixNextHide) {
        object().setActive(false);
    }
}

// The order of the tests matters: a replay is decided before the room type, and a matched single
// room before the map is looked at. A missing map counts as catalog 0.
std::string HelpMainPanel::settingKey() {
    // The viewer of a recording plays no card: the page says what the replay's controls do instead.
    if (GameData::g_bRplayMode) {
        return "helpReplay";
    }
    if (!singleRoomBattle()) {
        return "help3V3";
    }
    if (UDPManager::g_gameMatchedPacket) {
        return "helpSingle";
    }
    const MapHooks* const map = GameData::g_map.get();
    const int catalog = map != nullptr ? map->Catalog : 0;
    if (catalog == MapCatalog::kTutorial) {
        return {};
    }
    // Each offline mode has rules of its own, so each has its own page, seen once.
    return catalog == 0 ? "helpAdventure" : "helpAdventure" + std::to_string(catalog);
}

void HelpMainPanel::showPageOnly(const std::string& key) {
    // The panel is dereferenced unchecked, so the caller must have tested pnlHelp.
    for (engine::Object* const page : pnlHelp->children()) {
        page->setActive(page->name() == key);
    }
}

void HelpMainPanel::OnStart() {
    BattleScreen::current().onClick(object(), [this] {
        object().setActive(false);
        if (pnlHelp) {
            pnlHelp->setActive(false);
        }
    });
    const std::string key = settingKey();
    // An empty key counts as seen, which keeps the panel shut and also keeps the empty key out of
    // the settings.
    const bool seen = key.empty() || XMLManage::Instance().getVal(key) == "1";
    object().setActive(!seen);
    if (pnlHelp) {
        showPageOnly(key);
        pnlHelp->setActive(!seen);
    }
    if (!seen) {
        // The help is marked as seen when it opens, not when the player closes it.
        XMLManage::Instance().Change(key, "1");
    }
}

void HelpBuildingVisible::OnCreate() {
    if (listAll.empty() || !listAll.front()) {
        return;
    }
    // The first entry's place is the top of the column. It is copied before any row moves, since
    // that entry may itself be among those shown and be moved below.
    const glm::vec3 top = listAll.front()->transform().localPosition();
    for (const auto& entry : listAll) {
        if (entry) {
            entry->setActive(false);
        }
    }
    const auto& shown = !singleRoomBattle() ? list3V3 : UDPManager::g_gameMatchedPacket ? listSingle : listAdventure;
    // Rows go down by 80: from a top of 100 they lie at 100, 20 and -60. A null entry still uses
    // up its index and leaves a gap.
    for (std::size_t j = 0; j < shown.size(); ++j) {
        if (shown[j]) {
            shown[j]->setActive(true);
            shown[j]->transform().setLocalPosition({top.x, top.y - kRowStep * static_cast<float>(j), 0});
        }
    }
}

void HelpLineVisible::OnCreate() {
    object().setActive(singleRoomBattle() == SingleView);
}

std::string UDPDelay::delayText(std::int64_t milliseconds) {
    return milliseconds > 0 && milliseconds <= kLongestDelay ? std::to_string(milliseconds) + "ms" : std::string();
}

void UDPDelay::OnFrame() {
    if (GameData::g_bRplayMode) {
        return;
    }
    // The timer starts at 0, so the first text appears after more than a second of frame time.
    if (t > kDelayPeriod) {
        BattleScreen::current().setText(object(), delayText(UDPManager::Instance().GetUDPDelay()));
        t = 0;
    }
    t += engine::frameTime().delta();
}

} // namespace kelvarra
