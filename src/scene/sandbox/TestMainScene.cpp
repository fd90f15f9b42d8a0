/*
 * Runs a battle sandbox in which one unit faces a target, both picked from dropdowns, so that
 * skills, ranges and sizes can be tried by hand. OnCreate finds the controls, sets the GameData
 * globals and starts loading the map and the preloaded resources. OnFrame waits for both before it
 * builds the battle logic, and startTest then starts the battle, fills the lists and places the
 * units. After that, each frame refreshes the buttons, advances the logic and draws the gizmos,
 * while the control handlers replace units or release skills. OnDestroy lets go of the globals,
 * some of which point into this component.
 */
#include "scene/sandbox/TestMainScene.h"

#include "app/services/AppTools.h"
#include "app/services/AssetbundleLoader.h"
#include "app/services/GameUtility.h"
#include "app/services/RoutineManager.h"
#include "app/services/update/VersionMgr.h"
#include "battle/GameData.h"
#include "battle/driver/BattleStart.h"
#include "battle/players/Player.h"
#include "battle/players/Troop.h"
#include "battle/skills/SkillData.h"
#include "battle/tables/CardBase.h"
#include "battle/tables/CardManager.h"
#include "battle/tables/SkillBase.h"
#include "battle/tables/UnitBase.h"
#include "battle/tables/UnitManager.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shadows.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiGraphic.h"
#include "engine/world/DeclareComponent.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "map/terrain/PathRequestManager.h"
#include "scene/player/PlayerLocal.h"
#include "view/effects/LoadPreloadRes.h"

#include <charconv>
#include <cstdio>

namespace kelvarra {
namespace {

constexpr const char* kMapPath = "res/Level/Map3V3/Map3V3";
// In world units; with cells of one unit the grid has 60 * 40 = 2400 of them.
constexpr float kGridWidth = 60;
constexpr float kGridDepth = 40;
/// The two bystanders of the target's side, a footman each.
constexpr int kBystanderId = 601;
constexpr engine::Color kAttackRange{0.2F, 0.45F, 1, 1};
constexpr engine::Color kBodyWidth{1, 1, 1, 0.6F};
constexpr engine::Color kPathColour{0, 0, 0, 1};

std::string triggerName(SkillTriggerType trigger) {
    switch (trigger) {
    case SkillTriggerType::None:
        return "None";
    case SkillTriggerType::OnEnter:
        return "OnEnter";
    case SkillTriggerType::InBattle:
        return "InBattle";
    case SkillTriggerType::OnDie:
        return "OnDie";
    case SkillTriggerType::OnCreate:
        return "OnCreate";
    case SkillTriggerType::OnStartAttack:
        return "OnStartAttack";
    case SkillTriggerType::Always:
        return "Always";
    }
    // A trigger without a case above still shows, as its number.
    return std::to_string(static_cast<int>(trigger));
}

// %g drops trailing zeros, so 0.50 reads 0.5, and its six significant digits with sign and
// exponent fit well within the 32 characters.
std::string floatText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

/// The skill's id, trigger, length and sound.
std::string skillDetail(const SkillData& skill) {
    const SkillBase& base = *skill.m_basicData;
    std::string text = std::to_string(base.m_skillId) + "[触发:" + triggerName(base.m_skillTrigger) +
                       "][时间:" + skill.m_fixTotalTime.ToString() + "s]";
    if (base.m_skillAudio) {
        text += "[" + base.m_skillAudio->m_strAudio + "@" + floatText(base.m_skillAudio->m_fAtTime) + "]";
    }
    return text;
}

std::string optionText(const CardBase& card) {
    return card.m_sCardName + "(" + std::to_string(card.m_nCardId) + ")";
}

// Passes over a null object and one without a text, so callers can hand in the result of find()
// unchecked.
void setText(engine::Object* object, const std::string& text) {
    if (object == nullptr) {
        return;
    }
    if (auto* const label = object->getComponent<engine::UiText>()) {
        label->text = text;
    }
}

// Touches the object only when its state differs, since refreshButtons asks for the same state
// frame after frame.
void setActive(const engine::Handle<engine::Object>& object, bool active) {
    if (object && object->active() != active) {
        object->setActive(active);
    }
}

// When the button is missing from the layout the action is simply dropped.
void onClick(const engine::Handle<engine::Object>& button, std::function<void()> action) {
    if (auto* const clickable = button ? button->getComponent<engine::UiButton>() : nullptr) {
        clickable->clicked.add(std::move(action));
    }
}

void setInteractable(const engine::Handle<engine::Object>& button, bool interactable) {
    if (auto* const clickable = button ? button->getComponent<engine::UiButton>() : nullptr) {
        clickable->interactable = interactable;
    }
}

// m_unit1 and m_unit2 keep their pointers after a unit is killed, so a null test alone does not
// tell whether it still stands.
bool standing(const BattleUnitObject* unit) {
    return unit != nullptr && !unit->m_bKilled;
}

// Needs a started battle, as the troops are looked up in GameData. A missing or empty troop
// throws, because the sandbox can place nothing without that player.
Player& firstPlayerOf(int troopId) {
    Troop* const troop = GameData::g_troopManager.getTroop(troopId);
    if (troop == nullptr || troop->m_listPlayer.empty()) {
        throw std::logic_error("the sandbox has no player in troop " + std::to_string(troopId));
    }
    return *troop->m_listPlayer.front();
}

/// The first object at `path` below `root` or below any of its descendants, depth first, so that the layout may group
/// the controls as it likes.
engine::Object* findBelow(engine::Object& root, std::string_view path) {
    // The whole path is tried at each object before its children are searched, so
    // pnlDetailUnit1/InputFieldWidth is found even when the panel itself sits deep inside a group.
    if (engine::Object* const found = GameUtility::GetChild(root, path)) {
        return found;
    }
    for (engine::Object* const each : root.children()) {
        if (engine::Object* const found = findBelow(*each, path)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

engine::Object* TestMainScene::child(std::string_view path) const {
    return findBelow(object(), path);
}

// Null both when the path is not found and when the object there has no T, so a layout without the
// control leaves an empty handle, which the code using it tests.
template <class T>
T* TestMainScene::childComponent(std::string_view path) const {
    engine::Object* const found = child(path);
    return found != nullptr ? found->getComponent<T>() : nullptr;
}

void TestMainScene::OnCreate() {
    btnAttack = child("btnAttack");
    btnTargetAttack = child("btnTargetAttack");
    btnTargetSkill = child("btnTargetSkill");
    btnSkill = child("btnSkill");
    btnMagicAttack = child("btnMagicAttack");
    btnUnitPrev = child("btnUnitPrev");
    btnUnitNext = child("btnUnitNext");
    txtDistance = childComponent<engine::UiText>("txtDistance");
    txtUnit = childComponent<engine::UiText>("txtUnit");
    txtTarget = childComponent<engine::UiText>("txtTarget");
    txtDetail = childComponent<engine::UiText>("txtDetail");
    txtMagicDetail = childComponent<engine::UiText>("txtMagicDetail");
    DropdownMagic = childComponent<engine::UiDropdown>("DropdownMagic");
    DropdownUnit = childComponent<engine::UiDropdown>("DropdownUnit");
    DropdownTarget = childComponent<engine::UiDropdown>("DropdownTarget");
    DropdownLevel = childComponent<engine::UiDropdown>("DropdownLevel");
    // Both panels hold fields of the same names, so the panel has to be part of the path; the bare
    // name would find the first panel's field for both units.
    attackDistance1 = childComponent<engine::UiInputField>("pnlDetailUnit1/InputFieldAttackDistance");
    bodyWidth1 = childComponent<engine::UiInputField>("pnlDetailUnit1/InputFieldBodyWidth");
    width1 = childComponent<engine::UiInputField>("pnlDetailUnit1/InputFieldWidth");
    attackDistance2 = childComponent<engine::UiInputField>("pnlDetailUnit2/InputFieldAttackDistance");
    bodyWidth2 = childComponent<engine::UiInputField>("pnlDetailUnit2/InputFieldBodyWidth");
    width2 = childComponent<engine::UiInputField>("pnlDetailUnit2/InputFieldWidth");

    // The application installs the views at start; a sandbox opened by itself still has them.
    installViews(engine::Engine::current());
    // The battle's neutral surroundings: no map rules, no connection, a flat grid.
    GameData::Clear();
    // g_map takes ownership of its object, but the connection and the stage are members of this
    // component. The globals are therefore valid only while it lives, and OnDestroy has to drop
    // them.
    GameData::g_map = std::make_unique<SandboxMap>();
    GameData::g_connection = &m_connection;
    GameData::g_stage = &m_stage;
    GameData::g_bRplayMode = false;
    GameData::InitGameConfig();
    makeFlatGrid(kGridWidth, kGridDepth);

    // The outcome of the check is ignored, and nothing here waits for it.
    VersionMgr::create().StartCheckVersion([](bool) {});
    // The managers are shared by the whole program, so the tables may already be filled when the
    // sandbox opens.
    if (!CardManager::Instance().Inited()) {
        CardManager::Instance().Init();
    }
    if (!UnitManager::Instance().Inited()) {
        UnitManager::Instance().Init();
    }
    RoutineManager::DoRoutine(loadMap(this));
    // The callback can come after this component is gone, so it holds a handle and tests it
    // instead of capturing this alone.
    LoadPreloadRes::LoadNext([self = engine::Handle<TestMainScene>(this)](float progress) {
        if (progress >= 1 && self) {
            self->m_preloaded = true;
        }
    });
}

// Works through a handle, since the component may be destroyed while the load is awaited. The test
// right after the wait ends the routine in that case, before a map is instantiated that nobody
// would hold.
engine::Routine TestMainScene::loadMap(engine::Handle<TestMainScene> self) {
    AppTools::Log("InitMap ...!");
    const std::string path = std::string(kMapPath) + engine::ObjectTemplate::kSuffix;
    std::shared_ptr<engine::ObjectTemplate> loaded;
    // The callback writes to a local of this routine, which stays alive in the routine's frame
    // while the load is awaited. An asset of another type casts to null and is handled like a
    // failed load.
    engine::Routine load = AssetbundleLoader::LoadAsync(path, [&loaded](const AssetbundleLoader::AssetPtr& asset) {
        loaded = std::dynamic_pointer_cast<engine::ObjectTemplate>(asset);
    });
    co_await std::move(load);
    if (!self) {
        co_return;
    }
    // On failure m_map stays empty, so OnFrame keeps waiting and no battle starts.
    if (!loaded) {
        engine::log::error("The sandbox cannot load its map " + path);
        co_return;
    }
    engine::Object* const map = loaded->instantiate();
    map->setName("map");
    if (engine::Object* const light = map->find("Directional Light")) {
        // The sun is the light enabled last.
        if (auto* const sun = light->getComponent<engine::Sunlight>()) {
            sun->setEnabled(false);
            sun->setEnabled(true);
        }
    }
    // Set last, because OnFrame takes a filled m_map as the sign that the map is ready.
    self->m_map = map;
}

void TestMainScene::OnDestroy() {
    // Another scene may have put its own stage in place before this one is destroyed; the globals
    // are then no longer this sandbox's to clear.
    if (GameData::g_stage == &m_stage) {
        GameData::Clear();
        GameData::g_stage = nullptr;
        GameData::g_connection = nullptr;
        GameData::g_map = nullptr;
    }
}

void TestMainScene::OnFrame() {
    if (!battleLogicMB && m_preloaded && m_map) {
        // Kept in a local until Init has returned, so a filled battleLogicMB is one that has been
        // initialised.
        auto logic = std::make_unique<BattleLogicMB>();
        logic->MapLevel = m_map;
        logic->Init();
        battleLogicMB = std::move(logic);
    }
    if (!battleLogicMB) {
        return;
    }
    // startTest fills m_battleLogic first thing, so this passes once. The cards must be there by
    // then, as the dropdown lists are built from them.
    if (m_battleLogic == nullptr && CardManager::Instance().Inited()) {
        startTest();
    }
    if (m_battleLogic == nullptr) {
        return;
    }
    refreshButtons();
    m_battleLogic->updateLogic(engine::Engine::current().time().delta());
    engine::Engine& engine = engine::Engine::current();
    // Without a renderer there is nothing to draw on, and the debug drawing service is not even
    // asked for.
    if (drawGizmos && engine.findService<engine::Renderer>() != nullptr) {
        engine::DebugDraw& draw = engine.service<engine::DebugDraw>();
        for (const BattleUnitObject* unit : {m_unit1, m_unit2}) {
            if (standing(unit)) {
                drawUnitGizmos(draw, *unit);
            }
        }
    }
}

void TestMainScene::startTest() {
    AppTools::Log("Test Init");
    m_battleLogic = battleLogicMB->getBattleLogic();
    const PlayerKinds kinds{
        .local = [](int playerId, int index) { return std::make_unique<PlayerLocal>(playerId, index); }};
    startBattleFrom(*m_connection.initPacket(), *m_battleLogic, kinds);
    // A sandbox has no count-down.
    while (GameData::g_uGameLogicFrame <= GameData::g_uGameStartFrame) {
        // Reaching the start frame is not enough, the count must pass it: with a start frame of
        // 30, counting by one, the loop ends at 31.
        GameData::countLogicFrame();
    }

    for (const auto& card : CardManager::Instance().list()) {
        switch (card->m_cardType) {
        case CardType::Soldier:
        case CardType::Building:
        case CardType::Hero:
            m_list1.push_back(card->m_nCardId);
            m_list2.push_back(card->m_nCardId);
            break;
        case CardType::Magic:
            // Magic cards can be played as the first unit or cast from their own dropdown, but
            // they stay out of m_list2, so the choice of targets holds only soldiers, buildings
            // and heroes.
            m_list1.push_back(card->m_nCardId);
            m_listMagic.push_back(card->m_nCardId);
            break;
        default:
            break;
        }
    }
    // Comes before the players are set. The restored choices then only update texts and buttons,
    // and the units are created once, below, instead of a first time from the change handlers.
    fillDropdowns();

    m_player1 = &firstPlayerOf(1);
    // There is no target yet, so PlaceBoth returns without moving anything; CreateTarget below
    // brings both units into position.
    CreateUnit();
    m_player2 = &firstPlayerOf(2);
    CreateTarget();
    const Fix64 x = m_fixV3TargetPosition.x;
    // The bystanders stand on opposite sides of the target in z, by the same raw amount. Their
    // pointers are not kept, so replacing the target leaves them in place.
    create(*m_player2, kBystanderId, {x + Fix64::FromRaw(409), Fix64::Zero, Fix64::FromRaw(-6963)});
    create(*m_player2, kBystanderId, {x + Fix64::FromRaw(4505), Fix64::Zero, Fix64::FromRaw(6963)});
    // Bound last, so that a click finds the players and units already made.
    bindControls();
}

void TestMainScene::fillDropdowns() {
    const auto fill = [](engine::UiDropdown* dropdown, const std::vector<int>& ids) {
        if (dropdown == nullptr) {
            return;
        }
        dropdown->options.clear();
        for (const int id : ids) {
            // Option i belongs to ids[i]; the handlers rely on this when they use a dropdown's
            // value as an index into the list.
            dropdown->options.push_back(optionText(*CardManager::Instance().getCardById(id)));
        }
    };
    const auto restore = [this](engine::UiDropdown* dropdown, const char* key,
                                const std::function<void(int)>& handler) {
        if (dropdown == nullptr) {
            return;
        }
        dropdown->valueChanged.add(handler);
        const int stored = preference(key);
        // The stored index may stem from a longer list: 12 with only 10 options falls back to 0.
        const int value = stored >= 0 && stored < static_cast<int>(dropdown->options.size()) ? stored : 0;
        // The handler has to run once either way. Choosing the value already shown is taken to
        // report no change, so the handler is called directly; with 0 shown and 3 stored,
        // choose(3) reaches it through valueChanged.
        if (dropdown->value == value) {
            dropdown->choose(value);
            handler(value);
        } else {
            dropdown->choose(value);
        }
    };
    // Each list is filled before its choice is restored, because the stored index is checked
    // against the number of options.
    fill(DropdownMagic.get(), m_listMagic);
    restore(DropdownMagic.get(), kMagicIndex, [this](int i) { OnMagicChanged(i); });
    fill(DropdownUnit.get(), m_list1);
    restore(DropdownUnit.get(), kUnitIndex, [this](int i) { OnUnitChanged(i); });
    fill(DropdownTarget.get(), m_list2);
    restore(DropdownTarget.get(), kTargetIndex, [this](int i) { OnTargetChanged(i); });
    if (DropdownLevel) {
        DropdownLevel->valueChanged.add([this](int i) { OnLevelChanged(i); });
        // The level options are not filled here, so the stored level is checked against those the
        // dropdown already has. Its handler only stores the index, so no direct call is needed as
        // for the others.
        const int level = preference(kLevel);
        if (level >= 0 && level < static_cast<int>(DropdownLevel->options.size())) {
            DropdownLevel->choose(level);
        }
    }
}

void TestMainScene::bindControls() {
    onClick(btnAttack, [this] { OnAttack(); });
    onClick(btnSkill, [this] { OnSkill(); });
    onClick(btnTargetAttack, [this] { OnTargetAttack(); });
    onClick(btnTargetSkill, [this] { OnTargetSkill(); });
    onClick(btnMagicAttack, [this] { CreateMagic(); });
    onClick(btnUnitPrev, [this] { OnUnitPrev(); });
    onClick(btnUnitNext, [this] { OnUnitNext(); });
    // Only the attack distances take input; the two width fields of each panel just show values.
    // The flag tells the first unit (false) from the target (true).
    if (attackDistance1) {
        attackDistance1->submitted.add([this](const std::string& text) { OnAttackDistance(false, text); });
    }
    if (attackDistance2) {
        attackDistance2->submitted.add([this](const std::string& text) { OnAttackDistance(true, text); });
    }
}

void TestMainScene::refreshButtons() {
    if (m_unit1 == nullptr) {
        return;
    }
    // For a magic unit the attack button turns into a refresh button, shown once the unit is
    // killed; OnAttack then creates a new one.
    if (m_unit1->m_unitBase->m_unitType == CardType::Magic) {
        setText(btnAttack ? btnAttack->find("Text") : nullptr, "刷新");
        setActive(btnAttack, m_unit1->m_bKilled);
        setActive(btnSkill, false);
        return;
    }
    setText(btnAttack ? btnAttack->find("Text") : nullptr, "普通攻击");
    // Hidden while a skill is running, so a normal attack cannot be clicked into the middle of it.
    setActive(btnAttack, m_unit1->m_currentSkill == nullptr);
    setActive(btnSkill, m_unit1->getMainAttackSkill() != nullptr);
}

// Null, meaning no level effect, when the card is unknown, the layout has no level dropdown, or
// the card has nothing for the chosen level. The dropdown's index is passed as the level
// unchanged.
const CardLevelEffect* TestMainScene::levelEffect(int cardId) const {
    const CardBase* const card = CardManager::Instance().getCardById(cardId);
    const CardLevel* const level =
        card != nullptr && DropdownLevel ? card->getLevelEffect(DropdownLevel->value) : nullptr;
    return level != nullptr ? &level->m_levelEffect : nullptr;
}

// Returns the first unit made, or null if none was. Should a card make several, the others take
// part in the battle but are not followed as m_unit1 or m_unit2.
BattleUnitObject* TestMainScene::create(Player& player, int cardId, const FixVector3& position) {
    const std::vector<BattleUnitObject*> made =
        player.createUnit(UnitCreateParams(cardId, CardType::None, position), 1, levelEffect(cardId), false);
    return made.empty() ? nullptr : made.front();
}

void TestMainScene::CreateUnit() {
    if (m_player1 == nullptr || m_list1.empty() || !DropdownUnit) {
        return;
    }
    // The old unit is removed before its pointer is overwritten, as it could not be reached from
    // here afterwards. One that is already dead is not killed again.
    if (standing(m_unit1)) {
        m_unit1->killSelf();
    }
    // The position is provisional: PlaceBoth moves the unit as soon as there is a target.
    m_unit1 = create(*m_player1, m_list1.at(static_cast<std::size_t>(DropdownUnit->value)), {1, 0, 0});
    PlaceBoth();
    showDetails();
    showSizes(false);
}

void TestMainScene::CreateTarget() {
    if (m_player2 == nullptr || m_list2.empty() || !DropdownTarget) {
        return;
    }
    if (standing(m_unit2)) {
        m_unit2->killSelf();
    }
    m_unit2 = create(*m_player2, m_list2.at(static_cast<std::size_t>(DropdownTarget->value)), m_fixV3TargetPosition);
    // The first unit moves too, since its place depends on the width of the new target.
    PlaceBoth();
    setActive(btnTargetSkill, m_unit2 != nullptr && m_unit2->getMainAttackSkill() != nullptr);
    showSizes(true);
}

void TestMainScene::CreateMagic() {
    if (m_player1 == nullptr || m_listMagic.empty() || !DropdownMagic) {
        return;
    }
    // The result is not kept, so a spell cast this way leaves m_unit1 as it is. It lands at a
    // fixed point, wherever the units stand.
    create(*m_player1, m_listMagic.at(static_cast<std::size_t>(DropdownMagic->value)), {-2, 0, 0});
}

void TestMainScene::PlaceBoth() {
    if (m_unit1 == nullptr || m_unit2 == nullptr) {
        return;
    }
    m_unit2->SetLogicPosition(m_fixV3TargetPosition, true);
    // The unit stands on the positive x side, one unit nearer than its attack distance plus the
    // target's width. With the target at 0, a distance of 5 and a width of 2, x is 0 + 5 + 2 - 1 =
    // 6.
    const Fix64 x =
        m_fixV3TargetPosition.x + m_unit1->m_fixAttackDistance + m_unit2->m_unitBase->m_unitWidth - Fix64::One;
    m_unit1->SetLogicPosition({x, Fix64::Zero, Fix64::Zero}, true);
    AppTools::Log(m_fixV3TargetPosition.x.ToString() + " + " + m_unit1->m_fixAttackDistance.ToString() + " = " +
                  FixVector3::Distance(m_unit1->m_fixv3LogicPosition, m_unit2->m_fixv3LogicPosition).ToString());
    if (txtDistance) {
        char text[64];
        // This is the logic distance itself, not multiplied by g_nDistanceRatio as in the input
        // fields.
        std::snprintf(text, sizeof text, "攻击距离：%.2f", static_cast<double>(m_unit1->m_fixAttackDistance.toFloat()));
        txtDistance->text = text;
    }
}

void TestMainScene::showDetails() {
    if (m_unit1 == nullptr) {
        return;
    }
    SkillData* const normal = m_unit1->getNormalAttackSkill();
    SkillData* const main = m_unit1->getMainAttackSkill();
    // This txtDetail is the label under the button, not the screen's own txtDetail, which holds
    // the card's description.
    if (normal != nullptr && btnAttack) {
        setText(btnAttack->find("txtDetail"), skillDetail(*normal));
    }
    if (main != nullptr && btnSkill) {
        setText(btnSkill->find("txtDetail"), skillDetail(*main));
    }
    setActive(btnSkill, main != nullptr);
}

void TestMainScene::showSizes(bool ofTarget) {
    const BattleUnitObject* const unit = ofTarget ? m_unit2 : m_unit1;
    if (unit == nullptr) {
        return;
    }
    const UnitBase& base = *unit->m_unitBase;
    // The fields show logic values times the distance ratio, and the widths are also divided by
    // the unit's scale. With a ratio of 100 and a scale of 2, a width of 1.5 shows as 1.5 * 100 /
    // 2 = 75. The values come from the unit's table entry, so a distance typed in for one unit is
    // not shown for the next.
    const Fix64 ratio(GameData::g_nDistanceRatio);
    const Fix64 scale(base.m_unitScale);
    const auto show = [](const engine::Handle<engine::UiInputField>& field, Fix64 value) {
        if (field) {
            field->text = value.ToString();
            // The field shows its text again only when it gains or loses the focus.
            if (field->label) {
                field->label->text = field->text;
            }
        }
    };
    show(ofTarget ? attackDistance2 : attackDistance1, base.m_unitAtkDistance * ratio);
    show(ofTarget ? bodyWidth2 : bodyWidth1, base.m_unitBodyWidth * ratio / scale);
    show(ofTarget ? width2 : width1, base.m_unitWidth * ratio / scale);
}

void TestMainScene::drawUnitGizmos(engine::DebugDraw& draw, const BattleUnitObject& unit) const {
    // Raised a little, so that the lines do not coincide with a floor at the unit's own height.
    const glm::vec3 at = unit.m_fixv3LogicPosition.ToVector3() + glm::vec3(0, 0.05F, 0);
    draw.circle(at, unit.m_fixAttackDistance.toFloat(), {0, 1, 0}, kAttackRange);
    draw.circle(at, unit.m_unitBase->m_unitBodyWidth.toFloat(), {0, 1, 0}, kBodyWidth);
    if (!unit.m_path) {
        return;
    }
    // The path is drawn from the unit through its points in order, so three points give three
    // lines.
    glm::vec3 last = at;
    for (const FixVector3& point : unit.m_path->lookPoints) {
        const glm::vec3 next = point.ToVector3() + glm::vec3(0, 0.05F, 0);
        draw.line(last, next, kPathColour);
        last = next;
    }
}

void TestMainScene::OnAttack() {
    if (m_unit1 == nullptr || m_unit1->m_bKilled) {
        // With the unit dead, the click only brings in a new one; it takes another click to
        // attack.
        CreateUnit();
    } else if (SkillData* const skill = m_unit1->getNormalAttackSkill();
               skill != nullptr && m_unit1->checkSkillCanRelease(skill)) {
        m_unit1->doSkill(skill);
    }
}

void TestMainScene::OnSkill() {
    if (m_unit1 == nullptr || m_unit1->m_bKilled) {
        CreateUnit();
    } else if (SkillData* const skill = m_unit1->getMainAttackSkill();
               skill != nullptr && m_unit1->checkSkillCanRelease(skill)) {
        m_unit1->doSkill(skill);
    }
}

void TestMainScene::OnTargetAttack() {
    if (m_unit2 == nullptr || m_unit2->m_bKilled) {
        CreateTarget();
    } else if (SkillData* const skill = m_unit2->getNormalAttackSkill()) {
        // The target's skills go straight to doSkill, without the checkSkillCanRelease test made
        // for the first unit.
        m_unit2->doSkill(skill);
    }
}

void TestMainScene::OnTargetSkill() {
    if (m_unit2 == nullptr || m_unit2->m_bKilled) {
        CreateTarget();
    } else if (SkillData* const skill = m_unit2->getMainAttackSkill()) {
        m_unit2->doSkill(skill);
    }
}

void TestMainScene::OnUnitPrev() {
    if (!DropdownUnit || DropdownUnit->value <= 0) {
        setInteractable(btnUnitPrev, false);
        return;
    }
    // The change reaches OnUnitChanged, which replaces the unit and stores the index, so only the
    // two buttons are left to set here.
    DropdownUnit->choose(DropdownUnit->value - 1);
    setInteractable(btnUnitPrev, DropdownUnit->value > 0);
    setInteractable(btnUnitNext, true);
}

void TestMainScene::OnUnitNext() {
    // Without a dropdown this is -1; with 10 options it is 9, the index at which stepping on
    // stops.
    const int last = DropdownUnit ? static_cast<int>(DropdownUnit->options.size()) - 1 : -1;
    if (!DropdownUnit || DropdownUnit->value >= last) {
        setInteractable(btnUnitNext, false);
        return;
    }
    DropdownUnit->choose(DropdownUnit->value + 1);
    setInteractable(btnUnitNext, DropdownUnit->value < last);
    setInteractable(btnUnitPrev, true);
}

void TestMainScene::OnUnitChanged(int index) {
    const CardBase* const card = CardManager::Instance().getCardById(m_list1.at(static_cast<std::size_t>(index)));
    if (txtDetail) {
        txtDetail->text = card->m_sCardDescription;
    }
    if (txtUnit) {
        // A card named X with id 601 at index 4 reads X601@4.
        txtUnit->text = card->m_sCardName + std::to_string(card->m_nCardId) + "@" + std::to_string(index);
    }
    const int last = static_cast<int>(m_list1.size()) - 1;
    setInteractable(btnUnitPrev, index > 0);
    setInteractable(btnUnitNext, index < last);
    // While the stored choice is being restored there is no player yet; startTest creates the unit
    // itself afterwards, and the index needs no storing.
    if (m_player1 != nullptr) {
        CreateUnit();
        store(kUnitIndex, index);
    }
}

void TestMainScene::OnTargetChanged(int index) {
    const CardBase* const card = CardManager::Instance().getCardById(m_list2.at(static_cast<std::size_t>(index)));
    if (txtTarget) {
        txtTarget->text = card->m_sCardName + std::to_string(card->m_nCardId) + "@" + std::to_string(index);
    }
    // As with the first unit, nothing is created or stored until the player exists.
    if (m_player2 != nullptr) {
        CreateTarget();
        store(kTargetIndex, index);
    }
}

void TestMainScene::OnMagicChanged(int index) {
    const CardBase* const card = CardManager::Instance().getCardById(m_listMagic.at(static_cast<std::size_t>(index)));
    if (txtMagicDetail) {
        txtMagicDetail->text = card->m_sCardDescription;
    }
    // Choosing a spell does not cast it; that is left to btnMagicAttack. The index is stored
    // during the restore too, so a stored one that was out of range is replaced by 0.
    store(kMagicIndex, index);
}

// The new level counts from the next unit created, when levelEffect reads the dropdown; units
// already standing keep theirs.
void TestMainScene::OnLevelChanged(int index) {
    store(kLevel, index);
}

void TestMainScene::OnAttackDistance(bool ofTarget, const std::string& text) {
    BattleUnitObject* const unit = ofTarget ? m_unit2 : m_unit1;
    double value = 0;
    // The whole text must be a number: 12.5 is taken, while 12a, a leading space or a leading plus
    // sign leaves the unit unchanged.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (unit == nullptr || text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return;
    }
    // Reverses the scaling of showSizes: with a ratio of 100, an entry of 250 becomes 2.5. Only
    // this unit changes, not its table entry, so its replacement starts with the table's distance
    // again.
    unit->m_fixAttackDistance = Fix64(value) / Fix64(GameData::g_nDistanceRatio);
    PlaceBoth();
}

// A key that was never stored gives 0, which selects the first option.
int TestMainScene::preference(const char* key) const {
    return engine::Engine::current().service<engine::Preferences>().getInt(key, 0);
}

void TestMainScene::store(const char* key, int value) const {
    engine::Engine::current().service<engine::Preferences>().setInt(key, value);
}

// The scene goes onto the UI's own object, so its search for controls starts there.
UnitTestFacade::UnitTestFacade(engine::Object& root) {
    root.addComponent<TestMainScene>();
}

void UnitTestUI::OnCreate() {
    facade = std::make_unique<UnitTestFacade>(object());
}

void TestScript::OnEnable() {
    // Enabling can happen repeatedly, and m_loaded keeps obj1 from being instantiated a second
    // time. With obj1 unset the flag stays clear, so a later enabling can still load it.
    if (m_loaded || !obj1) {
        return;
    }
    m_loaded = true;
    engine::Object* const saved = obj1->instantiate();
    if (auto* const lighting = saved != nullptr ? saved->getComponent<engine::SavedLightmaps>() : nullptr) {
        // Replaces the scene's whole list of lightmaps instead of adding to it, and does so before
        // apply runs.
        engine::service<engine::SceneLightmaps>().entries = lighting->lightmaps;
        lighting->apply(0);
    }
}

// TestMainScene is not declared here because UnitTestFacade adds it from code.
void declareSandboxTypes() {
    engine::declareComponent<UnitTestUI>("UnitTestUI");
    engine::declareComponent<TestUnitIsLocal>("TestUnitIsLocal");
    engine::declareComponent<JoystickEvent>("JoystickEvent");
    engine::declareComponent<TestScript>("TestScript").field("obj1", &TestScript::obj1);
}

} // namespace kelvarra
