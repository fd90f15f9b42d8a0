#pragma once

#include "battle/players/TargetObject.h"
#include "battle/players/Troop.h"
#include "battle/players/Vicinity.h"
#include "battle/skills/HaloManager.h"
#include "net/PacketFwd.pb.h"

#include <exception>
#include <vector>

namespace kelvarra {

class SkillData;
class SkillTargetData;

/// Calls `visit` for each unit of `troops`: troop by troop, player by player, in list order. This order breaks every
/// tie of the simulation. `visit` must not add or remove units.
template <typename Visit>
void forEachUnit(const std::vector<Troop*>& troops, Visit&& visit) {
    for (const Troop* troop : troops) {
        for (const Player* player : troop->m_listPlayer) {
            for (BattleUnitObject* unit : player->m_listUnits) {
                visit(*unit);
            }
        }
    }
}

/// The same for a plain list of units.
template <typename Visit>
void forEachUnit(UnitSpan units, Visit&& visit) {
    for (BattleUnitObject* unit : units) {
        visit(*unit);
    }
}

std::vector<Player*> playersOf(const std::vector<Troop*>& troops);

/// All troops of the battle: their order within a frame, their relations, their auras, and every search for targets.
///
/// The lists of enemies and of all players are built on first request and go stale when a troop or a player
/// joins later. Recorded battles rely on that.
class TroopManager {
public:
    /// The neutral troop, which owns the treasures and the unclaimed arsenal towers.
    static constexpr int TreasureTroopId = 0;

    std::vector<Troop*> m_listTroops;
    HaloManager m_haloManager;

    void Clear();
    /// Appends a new troop.
    Troop& addTroop(int troopId);
    /// The troop of that id, which is appended when there is none.
    Troop& getOrAddTroop(int troopId);
    /// Forgets the lists of enemy troops.
    void ClearCache();

    // The frame.

    /// Commands, then players, auras and separation. An error in a stored command drops that command; one after the
    /// commands skips the rest of this call. Both are logged, the second at its first time in a battle and then at
    /// each doubling of the count.
    void updateLogic(Fix64 dt, const Packet::SingleFramePacket* packet);
    void updateRenderPosition(float interpolation);
    void recordLastPos();
    /// Makes the player panels and, in a replay, binds the first players to them.
    void InitView();
    bool IsGameEnd() const;

    // Relations.

    Troop* getTroop(int troopId) const;
    /// The first troop that is neither the player's nor neutral, or null.
    Troop* GetEnemyTroop(const Player& player) const;
    /// Every other troop, the neutral one included.
    const std::vector<Troop*>& getEnemyTroop(Troop& troop);
    const std::vector<Troop*>& getFriendTroop(const Troop& troop) const { return troop.m_friends; }
    std::vector<Player*> getEnemyPlayer(const Troop& troop, bool hasTreasureTroop) const;
    const std::vector<Player*>& getFriendPlayer(const Troop& troop) const { return troop.m_listPlayer; }
    const std::vector<Player*>& getAllPlayer();
    /// The troops on the stage's side, seen from `unit`; none for a stage that targets its caster.
    const std::vector<Troop*>& getTargetTroops(const BattleUnitObject& unit, const SkillTargetData& stage);

    // Auras.

    void addHalo(Halo& halo) { m_haloManager.addHalo(halo); }
    /// Empties `halo` and all auras of the same skill, until their next update.
    void HaloNeedUpdate(const Halo& halo);
    void ResetUnitHalo(BattleUnitObject& unit);

    // Searches. Of equally near units the first wins.

    /// A unit has moved, or has joined or left a player: what earlier searches found no longer holds.
    void noteFieldChanged() { m_vicinity.forget(); }
    /// The nearest enemy by centre distance that the unit's normal attack may target. A `vision` of 0 is the unit's
    /// own.
    TargetObject getNearestTargetInVision(const BattleUnitObject& unit, Fix64 vision);
    /// The stage's candidates by edge distance, the invisible too. The next call of this search reuses the list.
    const std::vector<TargetObject>& getTargetInSkillRange(BattleUnitObject& unit, const SkillTargetData& stage,
                                                           Fix64 attackDistance);
    /// The candidates of each stage in turn, at the skill's reach. The next call of this search reuses the list.
    const std::vector<TargetObject>& getTargetInSkillRange(BattleUnitObject& unit, const SkillData& skill);
    /// The nearest of those that the unit can see; nothing for a null skill.
    TargetObject getNearestTargetInSkillRange(BattleUnitObject& unit, const SkillData* skill);
    /// The nearest visible enemy of `troop`, whatever its armour and race.
    TargetObject getNearestTarget(Troop& troop, const FixVector3& position,
                                  const std::vector<BattleUnitObject*>& excludeList);
    /// The nearest standing building or arsenal tower of any troop.
    TargetObject GetNearestBuilding(const FixVector3& pos) const;
    /// The living soldiers that could move when this was first asked in the frame.
    const std::vector<BattleUnitObject*>& getMovableUnitList();
    /// Whether a body of `width` at `pt` is in reach of a unit of `troop` that computer heroes avoid, dead or alive.
    bool CheckPositionInAttack(const FixVector3& pt, Fix64 width, const Troop& troop) const;

private:
    void runCommands(const Packet::SingleFramePacket& packet);
    void runPlayers(Fix64 dt);
    void reportSkippedUpdate(const std::exception& error);
    UnitSpan enemiesAround(const BattleUnitObject& unit, Fix64 reach);
    void collectInRange(BattleUnitObject& unit, const SkillTargetData& stage, Fix64 reach,
                        std::vector<TargetObject>& found);

    std::vector<Player*> m_ListPlayer;
    std::vector<TargetObject> m_listTargetObject;
    std::vector<TargetObject> ret;
    std::vector<BattleUnitObject*> m_listMoveableUnit;
    Vicinity m_vicinity;
    /// Logic frames of this battle whose troop update an error cut short.
    unsigned m_skippedUpdates = 0;
};

} // namespace kelvarra
