/*
 * Sets up a small two-player battle for the tests and drives it by hand. The constructor points
 * the global GameData at a bare map and a fake connection, start() fills the tables and begins a
 * battle, and run() feeds it logic frames. Since that state is global, one Arena can exist at a
 * time.
 */
#include "battle/Arena.h"

#include "battle/driver/BattleStart.h"
#include "battle/tables/CardManager.h"
#include "battle/tables/TableItem.h"
#include "battle/tables/UnitManager.h"

namespace kelvarra {
namespace {

// Registers itself with the connection on init, as the battle reaches the device's own player
// through there.
struct DeviceOwner : Player {
    DeviceOwner(int playerId, int index) : Player(playerId, index) { m_bLocal = true; }
    void OnInit() override { GameData::connection().m_player = this; }
};

} // namespace

void BareMap::OnBattleInited() {
    m_player =
        &GameData::g_troopManager.addTroop(TroopManager::TreasureTroopId).addPlayer(std::make_unique<Player>(0, 0));
}

std::shared_ptr<const Packet::SingleFramePacket> FakeConnection::PopFirstPacket() {
    if (framesQueued == 0) {
        return nullptr;
    }
    --framesQueued;
    auto frame = std::make_shared<Packet::SingleFramePacket>();
    // Counted up before use, so the first frame is number 1.
    frame->set_frame(++framesTaken);
    return frame;
}

Arena::Arena() {
    auto map = std::make_unique<BareMap>();
    // GameData takes ownership of the map in the next line, so the plain pointer is taken
    // beforehand.
    m_map = map.get();
    GameData::g_map = std::move(map);
    GameData::g_connection = &m_connection;
    GameData::g_bRplayMode = false;
    GameData::g_nInitEnergy = 0;
    GameData::g_nEnergyRecovery = 1000;
    m_connection.m_nPlayerId = 1;
}

Arena::~Arena() {
    // The connection is a member of this object, and the global pointer must not outlast it.
    GameData::g_connection = nullptr;
    GameData::g_stage = nullptr;
}

void Arena::start(std::vector<UnitRow> units, const std::vector<CardRow>& cards, const std::vector<int>& deck) {
    // Both players need a hero, so its row is added to whatever units the test lists.
    units.push_back({.id = kHumanHeroId, .type = 4});
    CardManager::Instance().load(TableItem::parse(tableOf(cards)));
    UnitManager::Instance().load(TableItem::parse(tableOf(units)));
    m_connection.packet->clear_players();
    for (const int id : {1, 2}) {
        Packet::PlayerPacket& each = *m_connection.packet->add_players();
        each.set_playerid(id);
        each.set_team(id);
        each.set_base(id);
        each.set_race(1);
        for (const int cardId : deck) {
            each.add_cards()->set_cardid(cardId);
        }
    }
    m_logic.init();
    startBattleFrom(*m_connection.packet, m_logic,
                    {.local = [](int playerId, int index) { return std::make_unique<DeviceOwner>(playerId, index); }});
}

void Arena::run(int frames, const std::vector<Packet::GameOpToClient>& ops) {
    Packet::SingleFramePacket packet;
    packet.mutable_ops()->Add(ops.begin(), ops.end());
    // Later calls find the countdown passed and skip this loop.
    while (GameData::g_uGameLogicFrame <= GameData::g_uGameStartFrame) {
        GameData::countLogicFrame();
    }
    for (int i = 0; i < frames; ++i) {
        m_logic.frameLockLogic(&packet);
        GameData::countLogicFrame();
    }
}

BattleUnitObject& Arena::place(int playerId, int unitId, double x, double z) {
    return *player(playerId).createUnit({unitId, CardType::None, FixVector3(x, 0.0, z)}, 1, nullptr).at(0);
}

// Acts at once, without a logic frame, so a test can read the result right after the call.
void Arena::strike(BattleUnitObject& caster, BattleUnitObject& target) {
    const TargetObject aim(&caster, &target);
    caster.m_normalAttack->getMainTarget().doAction(&aim, nullptr);
}

} // namespace kelvarra
