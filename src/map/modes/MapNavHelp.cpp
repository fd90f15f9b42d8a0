/*
 * Drives a tutorial battle as a state machine: each logic tick calls the one function that
 * `m_step` selects. A teaching function calls `teach`, which pauses the battle and shows a chain
 * of dialogs, and the last callback calls `Resume` to unpause and advance. The functions between
 * them poll the battle and set `m_step` themselves. The steps share the handles of their marks, so
 * a mark left standing can keep a later step from placing its own. The poison ring does not tick
 * until `startFight` has made the enemy.
 */
#include "map/modes/MapNavHelp.h"

#include "ai/PlayerAI.h"
#include "app/services/SimpleLoader.h"
#include "battle/GameData.h"
#include "battle/Required.h"
#include "battle/players/PlayerFactory.h"
#include "battle/units/UnitArsenalTower.h"
#include "battle/units/UnitHero.h"
#include "battle/units/UnitTreasure.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "map/Spawning.h"
#include "map/layout/Layout.h"
#include "map/tutorial/TutorialScreen.h"
#include "net/NetPacket.pb.h"

#include <glm/geometric.hpp>
#include <google/protobuf/util/json_util.h>

namespace kelvarra {
namespace {

using Builder = NavHelpUtils::NavHelpBuilder;

// Compared with a distance in three dimensions, so height uses up part of it: for a hero at height
// 0 and a mark at 1.02, about 1.1 remains on the ground.
constexpr float kReached = 1.5F;
constexpr int kUnitsToFight = 5;
// Must not exceed `kFightRing`, or the warning would show as soon as the fight begins.
constexpr Fix64 kRingWarning = 6;
constexpr Fix64 kFightRing = 9;
constexpr int kTutorialBoxInterval = 60;
constexpr int kEnemyTroop = 2;
constexpr int kEnemyIndex = 2;
constexpr glm::vec3 kFingerOffset{0.8F, 0.8F, 0};
constexpr glm::vec3 kChestFingerOffset{1, 1, 0};
constexpr float kTowerIndicatorScale = 1.57F;

const char* const kHeroBonuses = "[[[1,-4000]],[],[]]";
/// The deck names card 603 and then 634 under the same key; the reader keeps the later.
const char* const kEnemyPacket =
    R"({ "playerId": 1, "nickName": "cm9ib3Qw", "avatar": "Mg==", "frame": 1, "race": 3, "team": 2, "aiOpen": 1,)"
    R"( "base": 2, "energyFreq": 100, "arenaLadder": 1, "cardAddFreq": 500,)"
    R"( "cards": [ { "cardId": 603, "cardId": 634} ], "aiTime": 100 })";

Player* tutorialPlayer() {
    return GameData::connection().m_player;
}

glm::vec3 logicToFloats(const FixVector3& position) {
    return {position.x.toFloat(), position.y.toFloat(), position.z.toFloat()};
}

// With a parent, `local` is relative to it; without one, the same value is a world position, which
// also happens when a caller's `canvasObject` lookup found nothing. A failed load is logged and
// gives null, so the caller's handle stays empty.
engine::Object* instantiateMark(const char* path, engine::Object* parent, const glm::vec3& local) {
    engine::Object* const made = SimpleLoader::InstantiateObject(path);
    if (made == nullptr) {
        engine::log::warning(std::string("The tutorial has no ") + path + ".");
        return nullptr;
    }
    if (parent != nullptr) {
        made->setParent(parent, engine::Keep::LocalPlace);
        made->transform().setLocalPosition(local);
    } else {
        made->transform().setPosition(local);
    }
    return made;
}

// Only the first name is looked up in the world, the rest beneath the object found:
// "Canvas/gameTime" finds `Canvas`, then `gameTime` in it. A path without a slash yields the top
// object itself.
engine::Object* canvasObject(std::string_view path) {
    const std::size_t slash = path.find('/');
    engine::Object* const top = engine::world().find(path.substr(0, slash));
    return top == nullptr || slash == std::string_view::npos ? top : top->find(path.substr(slash + 1));
}

// Clearing the handle matters as much as destroying the object: guards such as `if (!m_finger)`
// then let a later step make a new mark.
void removeMark(engine::Handle<engine::Object>& mark) {
    if (mark) {
        mark->destroy();
    }
    mark = nullptr;
}

} // namespace

MapNavHelp::MapNavHelp(const MapInfo& info) : MapObject(info) {
    m_strMapPath = "Level/MapNavHelp/MapNavHelp";
    m_strAStarPath = "Prefabs/Battle/AStarMap5";
    m_strPositionPath = "Level/MapNavHelp/Positions";
    m_strDataPath = "Level/MapNavHelp/mapnavhelp.bytes";
    m_mapUnitEffects = CardLevelEffect(std::string_view(kHeroBonuses));
    m_bShowSoldierAmount = true;
    AIStop = true;
    m_bShowDrawCard = false;
    // Zero keeps the poison ring from ticking, since `OnLogic` tests for it; `createEnemy` sets a
    // real time.
    m_fixNextLogic = Fix64::Zero;
}

void MapNavHelp::OnBattleInit() {
    GameData::g_fixPoisonRing = GameData::g_fixPoisonRingBase;
    readTreasureSpots();
}

void MapNavHelp::OnBattleInited() {
    // The neutral troop comes first because the tower is spawned for the neutral player.
    addNeutralTroop();
    BattleUnitObject& tower = spawnUnit(neutralPlayer(), kArsenalTowerUnitId, CardType::None,
                                        {Fix64(m_location3.x), Fix64::Zero, Fix64(m_location3.z)});
    m_tower = dynamic_cast<UnitArsenalTower*>(&tower);
}

// Before step 13 a card is allowed only if the neutral troop accepts it, which lets the tower's
// card through; any other is refused with a hint image. From step 13 on the neutral troop is no
// longer asked.
bool MapNavHelp::OnPlayerPlaceCard(Player& maker, CardData& card, Fix64 x, Fix64 y) {
    if (m_step >= 13) {
        return true;
    }
    Troop* const neutral = GameData::g_troopManager.getTroop(TroopManager::TreasureTroopId);
    const CardBase& definition = *card.m_cardBase;
    // The placement lies on the ground plane, so `y` becomes the third component and the height is
    // 0.
    const UnitCreateParams ucp(definition.m_nCardId, definition.m_cardType, {x, 0, y});
    if (neutral != nullptr && neutral->AcceptCard(maker, ucp, card.getLevelEffect(), false)) {
        return true;
    }
    GameData::stage().ShowImageTips("Images/battle/bt_tips_4");
    return false;
}

PickCheckResult MapNavHelp::CanPickupTreasure(UnitTreasure& treasure, Player& player) {
    return pickupRule(treasure, player);
}

void MapNavHelp::OnLogic() {
    runStep();
    if (m_fixNextLogic > Fix64::Zero) {
        tickPoisonRingWhenDue();
    }
}

// Runs one step per tick: a step number raised here takes effect at the next call. At `kLastStep`,
// 17, no case matches and the script rests, while `OnLogic` goes on with the ring.
void MapNavHelp::runStep() {
    switch (m_step) {
    case 0:
        return introduceJoystick();
    case 1:
        return walkToFirstMark();
    case 2:
        return placeEnergyBox();
    case 3:
        return introduceEnergyBox();
    case 4:
        return awaitEnergyBox();
    case 5:
        return placeHeroChest();
    case 6:
        return introduceHeroChest();
    case 7:
        return awaitHeroChest();
    case 8:
        return tourHeadsUpDisplay();
    case 9:
        return pointAtTower();
    case 10:
        return introduceTower();
    case 11:
        return awaitTowerCard();
    case 12:
        return announceEnemy();
    case 13:
        return awaitFiveUnits();
    case 14:
        return startFight();
    case 15:
        return warnOfRing();
    case 16:
        return walkToCentre();
    default:
        return;
    }
}

// The steps.

void MapNavHelp::introduceJoystick() {
    // The circle appears on the joystick after the greeting and the target mark after the second
    // dialog. The last dismissal hides only the circle's finger; the circle itself stays until the
    // hero arrives.
    teach("请将首领移动到目标点",
          {guide("欢迎来到Kelvarra，让我先来教教您，基本的对战技巧。",
                 [this] {
                     if (!m_circle) {
                         m_circle = instantiateMark("Prefabs/view/Circle",
                                                    canvasObject("Canvas/BattleUI/Joystick(Clone)/BackGround"), {});
                     }
                 }),
           tip("这里是摇杆，可控制首领移动。", {-495, 130}, [this] { showIndicator(m_location1); }),
           guide("请滑动摇杆，控制你的首领沿地上箭头向目标点前进。", [this] {
               Resume();
               if (m_circle) {
                   if (engine::Object* const finger = m_circle->find("Finger")) {
                       finger->setActive(false);
                   }
               }
           })});
}

// The distance is empty if the player, the hero or the indicator is missing, so past that check
// the player and hero can be used without a test of their own.
void MapNavHelp::walkToFirstMark() {
    const std::optional<float> distance = heroDistanceTo(m_location1);
    if (!distance) {
        return;
    }
    if (*distance < kReached) {
        removeMarks(true, true, false);
        m_step = 2;
        removeMark(m_circle);
        HideTask();
    }
    tutorialPlayer()->m_hero->m_fixCurrentMoveSpeed = Fix64::Zero;
}

void MapNavHelp::placeEnergyBox() {
    m_mtCenterEnergyBox.emplace(kTutorialEnergyBoxUnitId, FixVector3::Zero, kTutorialBoxInterval);
    m_mtCenterEnergyBox->spawn(neutralPlayer());
    m_mtCenterEnergyBox->OrderPlayer = nullptr;
    if (!m_finger) {
        showFingerOn(m_mtCenterEnergyBox->m_unit, kFingerOffset);
    }
    m_step = 3;
}

void MapNavHelp::introduceEnergyBox() {
    // `m_location5` is the point above the origin, where `placeEnergyBox` put the box; the two
    // have to be moved together.
    teach("请将首领移动到能量水晶",
          {tip("这是能量水晶，可获得1点能量。", {-495, 30}, [this] { showIndicator(m_location5); }),
           guide("请移动首领到能量水晶的位置，获得能量。", [this] { Resume(); })});
}

// The box counts as taken once its unit is marked killed. The finger is removed too, so that
// `placeHeroChest` finds the handle free and can point at the chest.
void MapNavHelp::awaitEnergyBox() {
    const UnitTreasure* const box = m_mtCenterEnergyBox ? m_mtCenterEnergyBox->m_unit : nullptr;
    if (box != nullptr && box->m_bKilled) {
        removeMarks(true, true, true);
        HideTask();
        m_step = 5;
    }
}

void MapNavHelp::placeHeroChest() {
    if (m_treasure == nullptr) {
        BattleUnitObject& chest = spawnUnit(neutralPlayer(), kHeroChestUnitId, CardType::None,
                                            {Fix64(m_location2.x), Fix64::Zero, Fix64(m_location2.z)});
        m_treasure = dynamic_cast<UnitTreasure*>(&chest);
    }
    if (!m_finger) {
        showFingerOn(m_treasure, kChestFingerOffset);
    }
    m_step = 6;
}

void MapNavHelp::introduceHeroChest() {
    teach("请将首领移动到英雄宝箱",
          {tip("这是英雄宝箱，消耗3点能量后可随机获得一个英雄。", {-495, 30}, [this] { showIndicator(m_location2); }),
           guide("请移动首领到英雄宝箱的位置，获得英雄。", [this] { Resume(); })});
}

void MapNavHelp::awaitHeroChest() {
    if (m_treasure != nullptr && m_treasure->m_bKilled) {
        removeMarks(true, true, true);
        HideTask();
        m_step = 8;
    }
}

// The finger runs one dialog ahead: it is on the card pool before the first dialog, and each
// dismissal moves it to the area that the next dialog explains. The last one only resumes, and the
// finger stays until `pointAtTower` removes it.
void MapNavHelp::tourHeadsUpDisplay() {
    if (!m_finger2) {
        showUiFinger("Canvas/RightPlayerInfo/status/card", {-55, 20, 0}, "Images/nav/nh_frame_2", 1);
    }
    // The returned callback runs after `moveFinger` has ended, so it must hold copies of the
    // arguments, not references.
    const auto moveFinger = [this](const char* parentPath, glm::vec3 local, const char* frame) {
        return [this, parentPath, local, frame] { showUiFinger(parentPath, local, frame, 1); };
    };
    GameData::g_bPause = true;
    std::vector<Dialog> chain{
        tip("这里是卡池区，显示卡池剩余卡牌数量。", {495, 100},
            moveFinger("Canvas/RightPlayerInfo/status/energy", {-55, 20, 0}, "Images/nav/nh_frame_2")),
        tip("这里是能量区，显示当前拥有能量数，释放卡牌都会消耗对应的能量值。", {495, 100},
            moveFinger("Canvas/RightPlayerInfo/status/btnChangeCards", {0, 12, 0}, "Images/nav/nh_frame_3")),
        tip("这里是换牌区，游戏中，点击换牌，可将卡牌区的卡牌随机更换。", {495, 100},
            moveFinger("Canvas/RightPlayerInfo/cardList", {-490, 130, 0}, "Images/nav/nh_frame_1")),
        tip("这里是卡牌区，可以将卡牌拖到到首领周围的释放区里进行释放。", {495, 100}, [this] { Resume(); })};
    // An empty task keeps the previous text, so `Resume` shows the chest's line again until
    // `pointAtTower` hides the panel.
    teach({}, std::move(chain));
}

void MapNavHelp::pointAtTower() {
    HideTask();
    removeUiFinger();
    if (m_tower != nullptr) {
        showFingerOn(m_tower, kFingerOffset);
    }
    m_step = 10;
}

void MapNavHelp::introduceTower() {
    teach("请将卡牌拖动到召唤塔",
          {tip("这里是召唤塔，放入英雄卡牌可以持续召唤对应英雄。", {-495, 30}),
           tip("召唤的英雄会持续掉血，并且会自动向敌方首领移动。", {-495, 30},
               [this] {
                   // The card is dealt before the last dialog, which tells the player to drag it.
                   // The finger over the tower gives way to an indicator on the tower and a finger
                   // at the cards.
                   giveCards({628});
                   removeMark(m_finger);
                   if (m_tower != nullptr && m_tower->m_viewObject) {
                       removeMark(m_indicator);
                       m_indicator =
                           instantiateMark("Level/MapNavHelp/LocationIndicator", m_tower->m_viewObject.get(), {});
                       if (m_indicator) {
                           m_indicator->setName("indicator");
                           m_indicator->transform().setLocalScale(glm::vec3(kTowerIndicatorScale));
                       }
                   }
                   if (!m_finger2) {
                       showUiFinger("Canvas/RightPlayerInfo/cardList", {-160, 130, 0}, "Images/nav/nh_frame_3", 2.5F);
                   }
               }),
           guide("请将右边的英雄卡牌，拖动放到召唤塔上，开始召唤英雄。", [this] { Resume(); })});
}

// Takes a current player on the tower as the sign that the card has gone in.
void MapNavHelp::awaitTowerCard() {
    if (m_tower != nullptr && m_tower->m_currentPlayer != nullptr) {
        removeMark(m_indicator);
        removeUiFinger();
        HideTask();
        m_step = 12;
    }
}

void MapNavHelp::announceEnemy() {
    teach("请将卡牌拖动到首领周围释放", {guide("敌方即将出现，释放卡牌区的卡牌，进行战斗。", [this] {
              // The cards are dealt just before `Resume` raises the step to 13, from which
              // `OnPlayerPlaceCard` allows them outside the tower.
              giveCards({615, 301, 626, 5, 638, 3});
              if (!m_finger2) {
                  showUiFinger("Canvas/RightPlayerInfo/cardList", {-160, 130, 0}, "Images/nav/nh_frame_3", 2.5F);
              }
              Resume();
          })});
}

// Counts the units now in the player's list, not the cards played, so a unit that has left the
// list no longer helps to reach five.
void MapNavHelp::awaitFiveUnits() {
    const Player* const local = tutorialPlayer();
    if (local != nullptr && std::ssize(local->m_listUnits) >= kUnitsToFight) {
        removeUiFinger();
        m_step = 14;
    }
}

// `teach` only opens the dialog and returns, so the enemy is made in the same call, with the
// battle already paused, and is there before the dismissal resumes it.
void MapNavHelp::startFight() {
    teach("释放卡牌，攻击敌方",
          {guide("敌方已出现，击败敌方首领，将取得最终胜利，开始迎战吧！", [this] { Resume(); })});
    createEnemy();
}

// Does nothing on each tick until the ring, set to 9 by `createEnemy`, is below 6; at exactly 6 it
// still waits.
void MapNavHelp::warnOfRing() {
    if (GameData::g_fixPoisonRing >= kRingWarning) {
        return;
    }
    teach("移动到中心位置，击败敌方首领",
          {guide("随着战斗的进程，四周会出现毒雾，毒雾会造成持续减血伤害，快移动到中心位置，躲避毒物伤害。", [this] {
              // Placed before `Resume`, because `walkToCentre` gets no distance while there is no
              // indicator.
              showIndicator(m_location4);
              Resume();
          })});
}

void MapNavHelp::walkToCentre() {
    const std::optional<float> distance = heroDistanceTo(m_location4);
    if (distance && *distance < kReached) {
        removeMarks(true, true, false);
        m_step = kLastStep;
        SetTaskText("击败敌方首领");
        ShowTask();
    }
}

// The enemy and the end.

void MapNavHelp::createEnemy() {
    Player* const local = tutorialPlayer();
    // An enemy troop that already exists is kept, but the lines after this block run either way.
    if (local != nullptr && GameData::g_troopManager.GetEnemyTroop(*local) == nullptr) {
        Troop& troop = GameData::g_troopManager.addTroop(kEnemyTroop);
        Packet::PlayerPacket packet;
        // The packet is built into the code, so a failure to parse it is a programming error and
        // throws rather than starting a fight without an enemy.
        if (!google::protobuf::util::JsonStringToMessage(kEnemyPacket, &packet).ok()) {
            throw MapError("the tutorial's enemy cannot be read");
        }
        m_player2 = &PlayerFactory::create(&packet, troop, kEnemyIndex, {.computer = PlayerAI::make});
        GameData::g_troopManager.ClearCache();
    }
    AIStop = false;
    m_fixNextLogic = GameData::g_fixGameLogicTime;
    GameData::g_fixPoisonRing = kFightRing;
}

// Reacts only when a whole troop is dead, leaving out the one marked as treasure. The dialog is
// the same whichever side lost, and the camera is sent to the dead hero if it still has a view
// object.
void MapNavHelp::OnHeroDie(UnitHero& hero) {
    const bool anyDead = std::ranges::any_of(GameData::g_troopManager.m_listTroops,
                                             [](const Troop* troop) { return !troop->m_bTreasure && troop->IsDie(); });
    if (!anyDead) {
        return;
    }
    showClosingDialog();
    if (hero.m_viewObject) {
        GameData::g_v3CameraForceMoveTo = hero.m_viewObject->transform().position();
    }
}

void MapNavHelp::CloseTraining() {
    showClosingDialog();
}

// The pause is not lifted here: the dismissal adds the win scene instead of calling `Resume`, so
// `m_step` stays where it is.
void MapNavHelp::showClosingDialog() {
    HideTask();
    GameData::g_bPause = true;
    const Dialog closing = guide("恭喜你，您已经掌握了对战技巧，快去开始新的战斗吧！", [] {
        SimpleLoader::LoadSceneAsync("BattleWinScene", nullptr, engine::SceneMode::Additive);
    });
    closing->SetSave(true, 5);
    closing->Show();
}

// Dialogs.

MapNavHelp::Dialog MapNavHelp::guide(const std::string& text, Builder::CallBack callback) {
    Dialog dialog = Builder::make();
    dialog->SetNPC("Widow", "", text, Builder::NPCDirection::Left)
        .SetSkip(false)
        .SetTouch(true)
        .SetCallback(std::move(callback));
    return dialog;
}

MapNavHelp::Dialog MapNavHelp::tip(const std::string& text, glm::vec2 at, Builder::CallBack callback) {
    Dialog dialog = Builder::make();
    dialog->SetText(text).SetSpritePosition(at).SetSkip(false).SetTouch(true).SetCallback(std::move(callback));
    return dialog;
}

// The chain must hold at least one dialog. Three dialogs get the links 0 to 1 and 1 to 2, and only
// the first is shown here. The step number stays the same until `Resume`, and a teaching step has
// no guard against running twice, so it relies on `OnLogic` not being called during the pause.
void MapNavHelp::teach(const std::string& task, std::vector<Dialog> chain) {
    GameData::g_bPause = true;
    if (!task.empty()) {
        SetTaskText(task);
    }
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        chain[i]->SetNextBuilder(chain[i + 1]);
    }
    chain.front()->Show();
}

// Belongs in the last callback of a chain only: each call adds one to the step, so a second call
// would skip one.
void MapNavHelp::Resume() {
    GameData::g_bPause = false;
    ++m_step;
    ShowTask();
}

// Marks.

std::optional<float> MapNavHelp::heroDistanceTo(const glm::vec3& mark) const {
    const Player* const local = tutorialPlayer();
    if (local == nullptr || local->m_hero == nullptr || !m_indicator) {
        return std::nullopt;
    }
    return glm::distance(logicToFloats(local->m_hero->m_fixv3LogicPosition), mark);
}

// An indicator that still stands wins over the new place, so the earlier step must have removed
// its own. The route arrow is added only if the hero has a view object to start from.
void MapNavHelp::showIndicator(const glm::vec3& at) {
    if (m_indicator) {
        return;
    }
    m_indicator = instantiateMark("Level/MapNavHelp/LocationIndicator", nullptr, at);
    if (!m_indicator) {
        return;
    }
    m_indicator->setName("indicator");
    const Player* const local = tutorialPlayer();
    if (local != nullptr && local->m_hero != nullptr && local->m_hero->m_viewObject) {
        m_routeArrow = TutorialScreen::current().makeRouteArrow(*local->m_hero->m_viewObject, *m_indicator);
    }
}

void MapNavHelp::removeMarks(bool arrow, bool indicator, bool finger) {
    if (arrow) {
        removeMark(m_routeArrow);
    }
    if (indicator) {
        removeMark(m_indicator);
    }
    if (finger) {
        removeMark(m_finger);
    }
}

void MapNavHelp::showFingerOn(const BattleUnitObject* unit, const glm::vec3& offset) {
    if (unit != nullptr && unit->m_viewObject) {
        m_finger = instantiateMark("Prefabs/view/Finger", unit->m_viewObject.get(), offset);
    }
}

// Moves the finger if there is one and makes it otherwise, so the tour gets by with a single
// object. If the parent is missing, the finger stays as it was.
void MapNavHelp::showUiFinger(const char* parentPath, const glm::vec3& local, const char* frame, float scale) {
    engine::Object* const parent = canvasObject(parentPath);
    if (parent == nullptr) {
        return;
    }
    if (m_finger2) {
        TutorialScreen::current().moveUiFinger(*m_finger2, *parent, local, frame, scale);
    } else {
        m_finger2 = TutorialScreen::current().makeUiFinger(*parent, local, frame, scale);
    }
}

void MapNavHelp::removeUiFinger() {
    removeMark(m_finger2);
}

void MapNavHelp::giveCards(std::initializer_list<int> cardIds) const {
    Player* const local = tutorialPlayer();
    if (local == nullptr) {
        return;
    }
    for (const int cardId : cardIds) {
        local->addCardToDecks(cardId, 1, 0, 0, false);
    }
    local->DecksToCards();
}

// The task panel.

void MapNavHelp::SetTaskText(const std::string& text) {
    // There may be no panel yet: in the first step `teach` sets the text before `ShowTask` makes
    // the panel, which is then filled from `m_taskLine`.
    if (m_taskText) {
        TutorialScreen::current().setText(*m_taskText, text);
    }
    m_taskLine = text;
}

// Makes the panel when there is none and otherwise only switches it on; after a failed load the
// next call tries again. Passing `m_taskLine` to `SetTaskText` assigns the string to itself, which
// `std::string` allows.
void MapNavHelp::ShowTask() {
    if (!m_taskTips) {
        m_taskTips = instantiateMark("Prefabs/view/TaskTips", canvasObject("Canvas/gameTime"), {0, -200, 0});
        if (m_taskTips) {
            m_taskText = m_taskTips->find("Text");
            SetTaskText(m_taskLine);
        }
    }
    if (m_taskTips) {
        m_taskTips->setActive(true);
    }
}

void MapNavHelp::HideTask() {
    if (m_taskTips) {
        m_taskTips->setActive(false);
    }
}

} // namespace kelvarra
