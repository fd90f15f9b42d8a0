/*
 * Declares the battle tables, the tutorial's dialog builder and the map types to scripts.
 * Declaring only records names and accessors: no manager is initialised and no table is read until
 * a script calls in. The managers are reached through a static Instance that hands out the address
 * of the host's own object, so scripts and C++ work on the same state. Table entries are exposed
 * through getters alone, while the map types have constructors and fields, so that scripts can
 * build them. Configuration entries take a path of their own through getConfigValue, which turns
 * their text into script data.
 */
#include "ai/AIManager.h"
#include "app/bindings/Bindings.h"
#include "battle/ConfigDataUtils.h"
#include "battle/GameData.h"
#include "battle/tables/CardBase.h"
#include "battle/tables/CardManager.h"
#include "battle/tables/UnitBase.h"
#include "battle/tables/UnitManager.h"
#include "engine/reflect/Declare.h"
#include "engine/reflect/Json.h"
#include "map/MapInfo.h"
#include "map/tutorial/NavHelpUtils.h"
#include "map/victory/VictoryManager.h"
#include "net/NetPacket.pb.h"

#include <nlohmann/json.hpp>

namespace kelvarra {

// The getters written as lambdas have a deduced return type, which drops references, so each read
// returns a copy of the member. No setter goes with them, so scripts can read these properties but
// not assign them.
void declareBattleBindings() {
    using engine::declare;
    // FromRaw and FromLong both take a 64-bit integer but build the value by different routes, the
    // static FromRaw and the constructor, so they are not interchangeable. ToFloat narrows to
    // single precision, about seven decimal digits, so a value taken through it may not come back
    // exactly. Add wraps the C++ operator to give it a name that scripts can call.
    declare<Fix64>("Fix64")
        .constant("Zero", engine::toValue(Fix64::Zero))
        .method("FromRaw", [](std::int64_t raw) { return Fix64::FromRaw(raw); })
        .method("FromLong", [](std::int64_t value) { return Fix64(value); })
        .method("ToFloat", [](Fix64 value) { return static_cast<float>(value); })
        .method("Add", [](Fix64 left, Fix64 right) { return left + right; })
        .property("raw", &Fix64::raw);
    // The first four are bound by the address of the static variable. g_GameType is read with
    // load() and has an enum type, so it goes through a getter and setter that convert it to and
    // from int. The cast takes the number as it is, so a script has to write one that RoomType
    // defines.
    declare<GameData>("GameData")
        .variable("g_bBattleEnd", &GameData::g_bBattleEnd)
        .variable("g_bRplayMode", &GameData::g_bRplayMode)
        .variable("g_bPause", &GameData::g_bPause)
        .variable("g_v2MapSize", &GameData::g_v2MapSize)
        .staticProperty(
            "g_GameType", [] { return static_cast<int>(GameData::g_GameType.load()); },
            [](int type) { GameData::g_GameType = static_cast<Packet::RoomType>(type); });
    declare<CardLevel>("CardLevel").property("desc", [](const CardLevel& self) { return self.m_desc; });
    // The type and race enums are handed over as plain integers, so scripts compare numbers, and
    // renumbering either enum in C++ changes what those scripts see.
    declare<CardBase>("CardBase")
        .property("cardId", [](const CardBase& self) { return self.m_nCardId; })
        .property("cardName", [](const CardBase& self) { return self.m_sCardName; })
        .property("cardEnergy", [](const CardBase& self) { return self.m_nCardEnergy; })
        .property("cardDescription", [](const CardBase& self) { return self.m_sCardDescription; })
        .property("cardType", [](const CardBase& self) { return static_cast<int>(self.m_cardType); })
        .property("cardRace", [](const CardBase& self) { return static_cast<int>(self.m_RaceType); })
        .property("cardInList", [](const CardBase& self) { return self.m_bCardInList; })
        .property("cardColor", [](const CardBase& self) { return self.m_nCardColor; })
        .property("cardLevelList", [](const CardBase& self) { return self.m_cardLevelList; });
    // Instance returns a pointer because the manager must not be copied into the script: Init
    // called there acts on the one object that C++ also uses. Scripts look up single cards with
    // getCardById or take the whole list.
    declare<CardManager>("CardManager")
        .staticProperty("Instance", [] { return &CardManager::Instance(); })
        .property("Inited", &CardManager::Inited)
        .method("Init", &CardManager::Init)
        .property("list", [](const CardManager& self) { return self.list(); })
        .method("getCardById", &CardManager::getCardById);
    declare<UnitBase>("UnitBase")
        .property("unitSkin", [](const UnitBase& self) { return self.m_unitSkin; })
        .property("unitAtkDescription", [](const UnitBase& self) { return self.m_unitAtkDescription; })
        .property("unitAtkSpeed", [](const UnitBase& self) { return self.m_unitAtkSpeed; })
        .property("unitHp", [](const UnitBase& self) { return self.m_unitHp; })
        .property("AtkDistanceDescription", [](const UnitBase& self) { return self.m_unitAtkDistanceDescription; });
    // Unlike CardManager, this one offers no list, so a script needs the id of the unit it wants.
    declare<UnitManager>("UnitManager")
        .staticProperty("Instance", [] { return &UnitManager::Instance(); })
        .property("Inited", &UnitManager::Inited)
        .method("Init", &UnitManager::Init)
        .method("getUnitBaseById", &UnitManager::getUnitBaseById);
}

/// The tutorial's dialog builder; its setters hand the builder back, shared, so that calls chain.
void declareNavHelpBindings() {
    using engine::declare;
    using Builder = NavHelpUtils::NavHelpBuilder;
    using Self = std::shared_ptr<Builder>;
    // The dotted names mirror the C++ nesting and are what scripts look the types up by. The
    // strings of the enum and of the fields below, `postion` included, are part of that contract:
    // changing one breaks the scripts that use it.
    engine::declareEnum<Builder::NPCDirection>(
        "NavHelpUtils.NavHelpBuilder.NPCDirection",
        {{"Left", Builder::NPCDirection::Left}, {"Right", Builder::NPCDirection::Right}});
    declare<NavHelpUtils::ClickPosition>("NavHelpUtils.ClickPosition")
        .field("postion", &NavHelpUtils::ClickPosition::postion)
        .field("width", &NavHelpUtils::ClickPosition::width)
        .field("height", &NavHelpUtils::ClickPosition::height);
    declare<NavHelpUtils::NavNPC>("NavHelpUtils.NavNPC")
        .field("Skin", &NavHelpUtils::NavNPC::Skin)
        .field("Name", &NavHelpUtils::NavNPC::Name)
        .field("Text", &NavHelpUtils::NavNPC::Text)
        .field("Direction", &NavHelpUtils::NavNPC::Direction);
    // The setters return a Builder reference, which each lambda turns into the shared pointer that
    // already owns the builder. shared_from_this throws std::bad_weak_ptr when no shared pointer
    // owns the object, so a builder has to come from `new`, that is from Builder::make, and never
    // from the stack. In a chain such as new, SetText, SetTouch, Show, each call therefore works
    // on the same builder, and the script's reference keeps it alive between calls.
    declare<Builder>("NavHelpUtils.NavHelpBuilder")
        .method("new", [] { return Builder::make(); })
        .method("SetClickPosition",
                [](Builder& self, glm::vec2 pos, int width, int height) -> Self {
                    return self.SetClickPosition(pos, width, height).shared_from_this();
                })
        .method(
            "SetClickEvent",
            [](Builder& self, std::string ev) -> Self { return self.SetClickEvent(std::move(ev)).shared_from_this(); })
        .method("SetSpritePosition",
                [](Builder& self, glm::vec2 pos) -> Self { return self.SetSpritePosition(pos).shared_from_this(); })
        .method("SetCallback",
                [](Builder& self, Builder::CallBack cb) -> Self {
                    // The callback arrives by value and is moved on, so the setter receives the
                    // function itself and not a reference to a parameter that dies when this call
                    // returns.
                    return self.SetCallback(std::move(cb)).shared_from_this();
                })
        .method("SetTouch", [](Builder& self, bool touch) -> Self { return self.SetTouch(touch).shared_from_this(); })
        .method("SetSkip", [](Builder& self, bool skip) -> Self { return self.SetSkip(skip).shared_from_this(); })
        .method("SetSkipCallback",
                [](Builder& self, Builder::CallBack cb) -> Self {
                    return self.SetSkipCallback(std::move(cb)).shared_from_this();
                })
        .method("SetNPC",
                [](Builder& self, std::string skin, std::string name, std::string text,
                   Builder::NPCDirection direction) -> Self {
                    // All four parts of the character are given in one call; the three texts are
                    // moved, and the direction is a small enum that is simply copied.
                    return self.SetNPC(std::move(skin), std::move(name), std::move(text), direction).shared_from_this();
                })
        .method(
            "SetText",
            [](Builder& self, std::string text) -> Self { return self.SetText(std::move(text)).shared_from_this(); })
        .method(
            "SetSave",
            [](Builder& self, bool save, int index) -> Self { return self.SetSave(save, index).shared_from_this(); })
        .method(
            "SetNextBuilder",
            [](Builder& self, Self next) -> Self { return self.SetNextBuilder(std::move(next)).shared_from_this(); })
        .method("Show", &Builder::Show)
        .field("clickPosition", &Builder::clickPosition)
        .field("spritePosition", &Builder::spritePosition)
        .field("callback", &Builder::callback)
        .field("Skip", &Builder::Skip)
        .field("skipCallback", &Builder::skipCallback)
        .field("Text", &Builder::Text)
        .field("Touch", &Builder::Touch)
        .field("npc", &Builder::npc)
        .field("NextBuilder", &Builder::NextBuilder)
        .field("ClickEvent", &Builder::ClickEvent)
        .field("Save", &Builder::Save)
        .field("Index", &Builder::Index);
    // Show exists here and on the builder, and the two are separate C++ functions, so a change to
    // one binding does not carry over to the other.
    declare<NavHelpUtils>("NavHelpUtils")
        .staticProperty("Instance", [] { return &NavHelpUtils::Instance(); })
        .field("Builder", &NavHelpUtils::Builder)
        .method("Show", &NavHelpUtils::Show);
}

namespace {

/// The entry as script data; null when the key is missing. A text that reads as JSON (a number, say) comes as what it
/// reads as, which the table cannot tell from a number.
engine::Value getConfigValue(const ConfigDataUtils& self, const std::string& key) {
    // The lookup gives an optional, which keeps a missing key apart from an entry whose text is
    // empty.
    const std::optional<TableItem> item = self.GetVal(key);
    if (!item) {
        return {};
    }
    // Declared outside the try block so that the handler can still return the text when parsing
    // fails.
    std::string text = item->text();
    try {
        // An entry with the text 12 comes back as the number 12, while abc is not JSON, makes the
        // parser throw, and comes back as the text abc. A caller that needs text must therefore be
        // ready for another type.
        return engine::parseJson(text);
    } catch (const std::exception&) {
        // Failing to parse is an ordinary outcome here, not an error, so nothing is reported. Only
        // exceptions derived from std::exception are taken this way; others reach the caller.
        return engine::Value(std::move(text));
    }
}

} // namespace

void declareMapBindings() {
    using engine::declare;
    // Bindings.h does not list this function, so the builder's types reach scripts through this
    // call.
    declareNavHelpBindings();
    declare<AIManager>("AIManager")
        .staticProperty("Instance", [] { return &AIManager::Instance(); })
        .property("Inited", &AIManager::Inited)
        .method("Init", &AIManager::Init);
    using Condition = MapVictoryCondition::Condition;
    // The alias also keeps the nested type's name short in the getters, which give scripts read
    // access only.
    declare<Condition>("MapVictoryCondition.Condition")
        .property("id", [](const Condition& self) { return self.id; })
        .property("type", [](const Condition& self) { return self.type; })
        .property("time", [](const Condition& self) { return self.time; })
        .property("desc", [](const Condition& self) { return self.desc; });
    declare<VictoryManager>("VictoryManager")
        .staticProperty("Instance", [] { return &VictoryManager::Instance(); })
        .property("Inited", &VictoryManager::Inited)
        .method("Init", &VictoryManager::Init)
        .method("GetCondition", &VictoryManager::GetCondition)
        .method("GetConditions", &VictoryManager::GetConditions);
    // setData takes JSON text and parses it before the object is touched, so malformed text throws
    // from nlohmann's parser and leaves the current data in place. GetVal is bound to the free
    // function above, whose first parameter stands for the object.
    declare<ConfigDataUtils>("ConfigDataUtils")
        .staticProperty("Instance", [] { return &ConfigDataUtils::Instance(); })
        .method("setData",
                [](ConfigDataUtils& self, const std::string& json) { self.setData(nlohmann::json::parse(json)); })
        .method("GetVal", &getConfigValue)
        .method("GetNowTime", &ConfigDataUtils::GetNowTime)
        .method("GetNowDay0Stamp", &ConfigDataUtils::GetNowDay0Stamp)
        .method("GetDateTimeByStamp", [](std::int64_t stamp) {
            // The count is in ticks of the returned time point's own duration, so its unit follows
            // from GetDateTimeByStamp's return type and need not be that of `stamp`. The cast
            // fixes the width at 64 bits.
            return static_cast<std::int64_t>(ConfigDataUtils::GetDateTimeByStamp(stamp).time_since_epoch().count());
        });
    // Scripts can make an empty unit and fill its fields, or pass both values to `new`: the
    // arguments 7 and 2 give id 7 at level 2. MapCard below follows the same pattern.
    declare<MapRespawnUnit>("MapRespawnUnit")
        .constructor<>()
        .method("new",
                [](int id, int level) {
                    // The braces fill the members in the order id, level; make_shared then gives
                    // the script shared ownership of the result.
                    return std::make_shared<MapRespawnUnit>(MapRespawnUnit{id, level});
                })
        .field("UnitId", &MapRespawnUnit::UnitId)
        .field("Level", &MapRespawnUnit::Level);
    declare<MapCard>("MapCard")
        .constructor<>()
        .method("new",
                [](int id, int level) {
                    return std::make_shared<MapCard>(MapCard{id, level});
                })
        .field("CardId", &MapCard::CardId)
        .field("Level", &MapCard::Level);
    declare<MapRespawnList>("MapRespawnList")
        .constructor<>()
        .field("List", &MapRespawnList::List)
        .field("time", &MapRespawnList::time)
        .field("incTime", &MapRespawnList::incTime);
    declare<MapCardList>("MapCardList")
        .constructor<>()
        .field("List", &MapCardList::List)
        .field("time", &MapCardList::time)
        .field("incTime", &MapCardList::incTime);
    // The only constructor declared takes an int, so a script cannot make an empty one as it can
    // with the lists above. `list` has a getter alone and returns a copy of the member.
    declare<MapVictoryCondition>("MapVictoryCondition")
        .constructor<int>()
        .property("list", [](const MapVictoryCondition& self) { return self.list; });
    // The constructor takes no arguments, so a script creates the map first and then assigns its
    // fields one by one. The two sides have separate fields, numbered 1 and 2, for both respawn
    // lists and card lists.
    declare<MapInfo>("MapInfo")
        .constructor<>()
        .field("MapId", &MapInfo::MapId)
        .field("MapSkin", &MapInfo::MapSkin)
        .field("Catalog", &MapInfo::Catalog)
        .field("gameInitPacket", &MapInfo::gameInitPacket)
        .field("victory", &MapInfo::victory)
        .field("RespawnList1", &MapInfo::RespawnList1)
        .field("RespawnList2", &MapInfo::RespawnList2)
        .field("CardList1", &MapInfo::CardList1)
        .field("CardList2", &MapInfo::CardList2);
}

} // namespace kelvarra
