#pragma once

#include "battle/GameData.h"
#include "battle/KnownIds.h"
#include "battle/Rows.h"
#include "battle/driver/BattleLogic.h"
#include "battle/units/UnitHero.h"
#include "engine/core/Engine.h"
#include "net/NetPacket.pb.h"

#include <gtest/gtest.h>

#include <deque>

namespace kelvarra {

/// A map without rules.
struct BareMap : MapHooks {
    int logicFrames = 0;

    void OnBattleInited() override;
    void OnLogic() override { ++logicFrames; }
    bool OnPlayerPlaceCard(Player&, CardData&, Fix64, Fix64) override { return true; }
    void OnPickTreasure(UnitTreasure&) override {}
    void OnHeroDie(UnitHero&) override {}
    void GameToEnd(int) override { GameData::g_bBattleEnd = true; }
    /// Base n lies at z = 100 n, out of the way.
    FixVector3 GetHeroRespawnPosition(int baseId, int, int) override { return {0, 0, 100 * baseId}; }
    bool IsHeroEnableStrength() const override { return true; }
    PickCheckResult CanPickupTreasure(UnitTreasure&, Player&) override { return PickCheckResult::OK; }
    Fix64 BuildingDuration() const override { return {}; }
    BattleUnitObject* GetEnemyCrystal(int) const override { return nullptr; }
    FixVector3 getTowerPosition(int) const override { return {}; }
};

/// Yields the frames that a test has queued, and counts what it is asked to do.
struct FakeConnection : BattleConnection {
    std::shared_ptr<Packet::GameInitPacket> packet = std::make_shared<Packet::GameInitPacket>();
    std::vector<Packet::GameOpToServer> localCommands;
    int framesQueued = 0;
    int framesTaken = 0;
    int sends = 0;
    int watchdogCalls = 0;
    int endSteps = 0;

    std::shared_ptr<const Packet::GameInitPacket> initPacket() const override { return packet; }
    const std::vector<Packet::GameOpToServer>& CachedLocalRenderCommand() const override { return localCommands; }
    void AddCommand() override {}
    void SendCommand() override { ++sends; }
    std::shared_ptr<const Packet::SingleFramePacket> PopFirstPacket() override;
    std::size_t queuedFrameCount() const override { return static_cast<std::size_t>(framesQueued); }
    void OnUDPUpdate() override { ++watchdogCalls; }
    void GameToEnd(const std::vector<PlayerScorePacket>&, int) override {}
    void EndGame() override { ++endSteps; }
};

/// A battle between the local player 1 and player 2, each with a harmless hero far away.
class Arena : public testing::Test {
protected:
    Arena();
    ~Arena() override;

    /// Loads the tables and starts the battle. `deck` goes to both players.
    void start(std::vector<UnitRow> units = {}, const std::vector<CardRow>& cards = {},
               const std::vector<int>& deck = {});
    /// Runs full logic frames, skipping the countdown, that each carry `ops`.
    void run(int frames, const std::vector<Packet::GameOpToClient>& ops = {});

    static Player& player(int id) { return *GameData::g_troopManager.getTroop(id)->m_listPlayer.front(); }
    static BattleUnitObject& place(int playerId, int unitId, double x = 0, double z = 0);
    /// Lets the first stage of the caster's first skill act on `target`.
    static void strike(BattleUnitObject& caster, BattleUnitObject& target);

    engine::Engine m_engine;
    FakeConnection m_connection;
    BareMap* m_map;
    BattleLogic m_logic;
};

} // namespace kelvarra
