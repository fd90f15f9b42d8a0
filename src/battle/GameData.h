#pragma once

#include "battle/AIHeroHurt.h"
#include "battle/BattleStore.h"
#include "battle/bullets/BulletFactory.h"
#include "battle/players/TroopManager.h"
#include "battle/ports/BattleConnection.h"
#include "battle/ports/BattleStage.h"
#include "battle/ports/MapHooks.h"
#include "battle/tables/HitEffect.h"
#include "math/FixVector3.h"
#include "net/PacketFwd.pb.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

namespace kelvarra {

/// The battle's globals. They last for the whole process and belong to the main thread.
struct GameData {
    /// A rule of the computer player for each arena level, from level 1.
    using ArenaSwitches = std::array<bool, 14>;

    // What the battle is made of.
    /// The connection's receive thread writes this one.
    static inline std::atomic<Packet::RoomType> g_GameType{};
    static std::unique_ptr<MapHooks> g_map;
    static TroopManager g_troopManager;
    static BulletFactory g_bulletFactory;
    static BattleStore g_store;
    /// Set by whoever hosts the battle, who also keeps them alive. Without a stage the battle shows nothing.
    static inline BattleConnection* g_connection = nullptr;
    static inline BattleStage* g_stage = nullptr;

    // The logic clock.
    static constexpr Fix64 g_fixFrameLen = Fix64::FromRaw(273);
    /// The frames of the countdown: rules run once the frame counter exceeds this.
    static constexpr int g_uGameStartFrame = 45;
    /// Logic frames completed.
    static inline int g_uGameLogicFrame = 0;
    static inline Fix64 g_fixGameLogicTime;
    static inline bool g_bRplayMode = false;
    static inline bool g_bPause = false;
    static inline bool g_bBattleEnd = true;

    // The poison ring.
    static constexpr Fix64 g_fixPoisonRingBase{23.5F};
    /// The ring's shrink per second.
    static constexpr Fix64 g_fixPoisonRingStep{0.196F};
    static constexpr Fix64 g_fixPoisonRingHurt = 20;
    /// The extra damage per unit of shrink.
    static constexpr Fix64 g_fixPoisonRingHurtStep = 10;
    static inline bool g_bPosisionEnabled = false;
    static inline Fix64 g_fixPoisonRing;

    // Energy and cards.
    static inline int g_nInitEnergy = 0;
    /// Seconds per energy point.
    static inline int g_nEnergyRecovery = 4;
    /// Seconds between two moves of a card from the deck into the hand.
    static constexpr int g_nNextTakeCard = 5;
    static constexpr int g_nMaxEnergy = 99;
    static constexpr int g_nDrawCardEnergy = 1;
    static constexpr int g_nMaxCards = 5;
    static constexpr Fix64 g_fixChangeCardTime = 60;

    // Movement and placement.
    /// Seconds before a computer player's hero starts to act.
    static constexpr Fix64 g_nStartDelay = 3;
    static constexpr Fix64 g_fixFollowDistance = 2;
    static constexpr Fix64 g_fixPlaceCardSizeUnit{4.6F};
    static constexpr Fix64 g_fixPlaceCardSizeMagic{4.6F};
    /// An arsenal tower takes a soldier card placed strictly closer than this.
    static constexpr Fix64 g_fixAcceptCardDistance = 1;
    static constexpr Fix64 g_fixMoveCompletedThreshold{0.2F};
    /// Table units per world unit.
    static constexpr int g_nDistanceRatio = 75;
    /// The order in which a new building tries to get clear of others.
    static constexpr std::array<FixVector3, 8> g_directions{
        {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}}};

    /// How two values of each effect combine.
    static constexpr auto stateType = kCombineRules;

    // The computer player's rules, from the server.
    static ArenaSwitches g_listAIPlaceCardInArsenalTower;
    static ArenaSwitches g_listAIAttackArsenalTower;
    /// The length of the heroes' hurt windows, in logic frames.
    static inline int g_nAIHeroHurtInFrame = 0;
    static std::vector<AIHeroHurt> g_listAIHeroHurt2;
    static std::vector<AIHeroHurt> g_listAIHeroHurt3;
    /// The unit ids that count as lasting threats.
    static std::vector<int> g_listAILongestLimit;
    /// The arena level from which it picks up treasures.
    static inline int g_nAIPickTreasureLevel = 0;

    // Shared with the camera and the minimap; no rule reads them. A zero vector asks for nothing.
    static inline glm::vec3 g_v3CameraMoveDirection{};
    static inline glm::vec3 g_v3CameraMoveTo{};
    static inline glm::vec3 g_v3CameraForceMoveTo{};
    static inline glm::vec3 g_temp_drag{};
    static inline glm::vec2 g_v2MapSize{};
    static inline glm::vec2 g_v2MapCenter{};

    // The local hero's prediction.
    /// The packet id after the last local command that the prediction has replayed.
    static inline int g_nCurrentRenderPacketId = 0;
    /// The packet id of the last local command that the simulation has applied.
    static inline int g_nCurrentLogicPacketId = 0;

    /// These two throw std::logic_error while there is none.
    static MapHooks& map();
    static BattleConnection& connection();
    static BattleStage& stage();

    /// Advances the frame counter and the logic time by one frame.
    static void countLogicFrame() {
        ++g_uGameLogicFrame;
        g_fixGameLogicTime += g_fixFrameLen;
    }
    static float GetGameLogicTime() { return g_fixGameLogicTime.toFloat(); }
    static glm::vec2 GetMapSize() { return g_v2MapSize; }

    /// Copies the server's rules for this room type and map out of ConfigDataUtils. What the table lacks keeps its
    /// value. A malformed entry throws TableError; what was copied before it stays.
    static void InitGameConfig();
    /// Runs when the battle scene is torn down.
    static void Clear();
};

} // namespace kelvarra
