#pragma once

#include "battle/ports/BattleConnection.h"
#include "battle/ports/MapHooks.h"

#include <memory>

namespace kelvarra {

class Terrain;

/// The rules of a map with nothing on it: no bases, crystals, towers or treasures, and no end.
class SandboxMap : public MapHooks {
public:
    void OnBattleInited() override {}
    void OnLogic() override {}
    bool OnPlayerPlaceCard(Player& /*maker*/, CardData& /*card*/, Fix64 /*x*/, Fix64 /*y*/) override { return true; }
    void OnPickTreasure(UnitTreasure& /*treasure*/) override {}
    void OnHeroDie(UnitHero& /*hero*/) override {}
    void GameToEnd(int /*win*/) override {}
    FixVector3 GetHeroRespawnPosition(int /*baseId*/, int /*troopId*/, int /*index*/) override { return {}; }
    bool IsHeroEnableStrength() const override { return false; }
    PickCheckResult CanPickupTreasure(UnitTreasure& /*treasure*/, Player& /*player*/) override {
        return PickCheckResult::OK;
    }
    Fix64 BuildingDuration() const override { return {}; }
    BattleUnitObject* GetEnemyCrystal(int /*troopId*/) const override { return nullptr; }
    FixVector3 getTowerPosition(int /*towerId*/) const override { return {}; }
};

/// A battle that talks to nobody: player 1 on this device against player 2, neither with a hero, and an empty frame
/// whenever the driver asks for one. Local commands are dropped.
class SandboxConnection : public BattleConnection {
public:
    SandboxConnection();

    std::shared_ptr<const Packet::GameInitPacket> initPacket() const override { return m_packet; }
    const std::vector<Packet::GameOpToServer>& CachedLocalRenderCommand() const override { return m_commands; }
    void AddCommand() override;
    void SendCommand() override {}
    std::shared_ptr<const Packet::SingleFramePacket> PopFirstPacket() override;
    std::size_t queuedFrameCount() const override { return 0; }
    void OnUDPUpdate() override {}
    void GameToEnd(const std::vector<PlayerScorePacket>& /*scores*/, int /*score*/) override {}
    void EndGame() override {}

private:
    std::shared_ptr<Packet::GameInitPacket> m_packet;
    std::vector<Packet::GameOpToServer> m_commands;
    int m_frame = 0;
};

/// A level grid of `width` by `depth` walkable, buildable cells of one unit around the origin, on a new object
/// "AStar", with the path service.
Terrain& makeFlatGrid(float width, float depth);

} // namespace kelvarra
