#include "ai/AIManager.h"
#include "app/bindings/Bindings.h"
#include "battle/ConfigDataUtils.h"
#include "battle/GameData.h"
#include "battle/tables/CardBase.h"
#include "battle/tables/CardManager.h"
#include "battle/tables/UnitBase.h"
#include "battle/tables/UnitManager.h"
#include "engine/reflect/Declare.h"
#include "map/MapInfo.h"
#include "map/victory/VictoryManager.h"
#include "net/NetPacket.pb.h"

namespace kelvarra {

void declareBattleBindings() {
    using engine::declare;
    declare<Fix64>("Fix64")
        .constant("Zero", engine::toValue(Fix64::Zero))
        .method("FromRaw", [](std::int64_t raw) { return Fix64::FromRaw(raw); })
        .method("FromLong", [](std::int64_t value) { return Fix64(value); })
        .method("ToFloat", [](Fix64 value) { return static_cast<float>(value); })
        .method("Add", [](Fix64 left, Fix64 right) { return left + right; })
        .property("raw", &Fix64::raw);
    declare<GameData>("GameData")
        .variable("g_bBattleEnd", &GameData::g_bBattleEnd)
        .variable("g_bRplayMode", &GameData::g_bRplayMode)
        .variable("g_bPause", &GameData::g_bPause)
        .variable("g_v2MapSize", &GameData::g_v2MapSize)
        .staticProperty(
            "g_GameType", [] { return static_cast<int>(GameData::g_GameType.load()); },
            [](int type) { GameData::g_GameType = static_cast<Packet::RoomType>(type); });
    declare<CardLevel>("CardLevel").property("desc", [](const CardLevel& self) { return self.m_desc; });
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
    declare<UnitManager>("UnitManager")
        .staticProperty("Instance", [] { return &UnitManager::Instance(); })
        .property("Inited", &UnitManager::Inited)
        .method("Init", &UnitManager::Init)
        .method("getUnitBaseById", &UnitManager::getUnitBaseById);
}

void declareMapBindings() {
    using engine::declare;
    declare<AIManager>("AIManager")
        .staticProperty("Instance", [] { return &AIManager::Instance(); })
        .property("Inited", &AIManager::Inited)
        .method("Init", &AIManager::Init);
    declare<VictoryManager>("VictoryManager")
        .staticProperty("Instance", [] { return &VictoryManager::Instance(); })
        .method("Init", &VictoryManager::Init);
    declare<ConfigDataUtils>("ConfigDataUtils")
        .staticProperty("Instance", [] { return &ConfigDataUtils::Instance(); })
        .method("GetNowTime", &ConfigDataUtils::GetNowTime)
        .method("GetNowDay0Stamp", &ConfigDataUtils::GetNowDay0Stamp)
        .method("GetDateTimeByStamp", [](std::int64_t stamp) {
            return static_cast<std::int64_t>(ConfigDataUtils::GetDateTimeByStamp(stamp).time_since_epoch().count());
        });
    declare<MapRespawnUnit>("MapRespawnUnit")
        .constructor<>()
        .field("UnitId", &MapRespawnUnit::UnitId)
        .field("Level", &MapRespawnUnit::Level);
    declare<MapCard>("MapCard").constructor<>().field("CardId", &MapCard::CardId).field("Level", &MapCard::Level);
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
    declare<MapVictoryCondition>("MapVictoryCondition").constructor<int>();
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
