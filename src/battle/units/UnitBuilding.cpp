/*
 * Places buildings clear of their surroundings and handles the special moments of their life.
 * RetrievePosition takes the soldier's result, shoves it away from standing buildings through
 * nearestFreeSpot and GetNewPosition, and then backs it out of blocked cells, first along x and
 * then along z. A step that finds no room leaves the position as it was. Creation may start a
 * skill, and the death of a crystal ends the battle.
 */
#include "battle/units/UnitBuilding.h"

#include "battle/GameData.h"
#include "battle/KnownIds.h"
#include "battle/units/Reach.h"
#include "map/terrain/PathRequestManager.h"

namespace kelvarra {
namespace {

/// A building moves at most this many widths to get clear of another.
constexpr int kFarthestShove = 4;

// Pairs a world coordinate with its grid index, so that one wall search serves both axes; the
// grid's y runs along the world's z.
struct GroundAxis {
    Fix64 FixVector3::*coordinate;
    int Node::*index;
};

constexpr GroundAxis kAlongX{&FixVector3::x, &Node::gridX};
constexpr GroundAxis kAlongZ{&FixVector3::z, &Node::gridY};

bool isBuildable(const FixVector3& point) {
    const Node* const cell = PathRequestManager::NodeFromWorldPoint(point);
    return cell != nullptr && cell->buildable;
}

FixVector3 withCoordinate(FixVector3 point, const GroundAxis& axis, Fix64 value) {
    point.*axis.coordinate = value;
    return point;
}

/// The first blocked cell from `home` along `axis`, toward `side` (-1 or 1), as far as the cell under `edge`.
const Node* firstWall(const Node& home, const GroundAxis& axis, int side, const FixVector3& edge) {
    const int last = PathRequestManager::NodeFromWorldPoint(edge)->*axis.index;
    Node probe = home;
    // `index` refers into the probe, so stepping it moves the probe. The product makes one test
    // fit both sides: from cell 10, side 1 with the edge in 12 looks at 11 and 12, and side -1
    // with the edge in 8 looks at 9 and 8. If the edge is still in the home cell, none is looked
    // at.
    for (int& index = probe.*axis.index += side; (last - index) * side >= 0; index += side) {
        const Node* const cell = PathRequestManager::NodeFormXY(probe.gridX, probe.gridY);
        if (cell != nullptr && !cell->walkable) {
            return cell;
        }
    }
    return nullptr;
}

/// Backs a body of `radius` out of the first wall that it overlaps along `axis`, if there is room to.
FixVector3 clearOfWalls(const FixVector3& pos, Fix64 radius, const Node& home, const GroundAxis& axis) {
    for (const int side : {-1, 1}) {
        const FixVector3 edge = withCoordinate(pos, axis, pos.*axis.coordinate + side * radius);
        if (const Node* wall = firstWall(home, axis, side, edge)) {
            // With the wall's worldPosition at 10, a node radius of 0.5 and a body radius of 1,
            // side 1 gives 8.5 and side -1 gives 11.5. The first wall found settles the axis, even
            // when the move is refused.
            const Fix64 clearance = PathRequestManager::GetNodeRadius() + radius;
            const FixVector3 moved = withCoordinate(pos, axis, wall->worldPosition.*axis.coordinate - side * clearance);
            return PathRequestManager::CheckWalkable(moved) ? moved : pos;
        }
    }
    return pos;
}

} // namespace

FixVector3 UnitBuilding::RetrievePosition(const FixVector3& pos) {
    FixVector3 position = UnitSoldier::RetrievePosition(pos);
    // The walls are looked for from this cell, even after other buildings have shoved the building out of it.
    const Node* const home = PathRequestManager::NodeFromWorldPoint(position);
    position = clearOfBuildings(position);
    if (home != nullptr) {
        position = clearOfWalls(position, m_unitBase->m_unitBodyWidth, *home, kAlongX);
        position = clearOfWalls(position, m_unitBase->m_unitBodyWidth, *home, kAlongZ);
    }
    return position;
}

FixVector3 UnitBuilding::clearOfBuildings(FixVector3 pos) const {
    forEachUnit(GameData::g_troopManager.m_listTroops, [&](const BattleUnitObject& other) {
        const bool stands =
            !other.m_bKilled && (other.m_type == CardType::Building || other.m_type == CardType::ArsenalTower);
        // Widths of 1 and 2 make a contact distance of 3. `pos` may already have been shoved, and
        // later buildings are measured from the new spot.
        const Fix64 contact = other.m_unitBase->m_unitWidth + m_unitBase->m_unitWidth;
        if (stands && isCloserThan(other.m_fixv3LogicPosition, pos, contact)) {
            pos = nearestFreeSpot(pos);
        }
    });
    return pos;
}

FixVector3 UnitBuilding::nearestFreeSpot(const FixVector3& pos) const {
    for (int level = 1; level <= kFarthestShove; ++level) {
        // All directions are tried at one level before the next, so a shorter shove wins: with a
        // width of 2 the steps are 2, 4, 6 and 8.
        if (const FixVector3 spot = GetNewPosition(pos, level); spot != FixVector3::Infinity) {
            return spot;
        }
    }
    return pos;
}

FixVector3 UnitBuilding::GetNewPosition(const FixVector3& pos, int level) const {
    const Fix64 width = m_unitBase->m_unitWidth;
    for (const FixVector3& direction : GameData::g_directions) {
        if (GetNewPositionByDirection(pos, direction, width, level)) {
            return pos + direction * width * level;
        }
    }
    return FixVector3::Infinity;
}

bool UnitBuilding::GetNewPositionByDirection(const FixVector3& pos, const FixVector3& dir, Fix64 width,
                                             int level) const {
    const FixVector3 spot = pos + dir * width * level;
    // The cell one width farther out must be buildable too, which leaves room for the far side of
    // the building.
    if (!isBuildable(spot) || !isBuildable(spot + dir * width)) {
        return false;
    }
    const TargetObject nearest = GameData::g_troopManager.GetNearestBuilding(spot);
    return nearest.IsNull() ||
           nearest.m_distance >= m_unitBase->m_unitWidth + nearest.m_target->m_unitBase->m_unitWidth;
}

void UnitBuilding::onCreate() {
    becomeKind(CardType::Building, false, true);
    OnInited();
    createView();
    for (SkillData* skill : m_listSkills) {
        skill->StartCoolDown();
        // Cast directly, since checkSkillCanRelease turns this trigger down for a building. The
        // first such skill is the only one started.
        if (skill->m_basicData->m_skillTrigger == SkillTriggerType::OnCreate) {
            doSkill(skill);
            break;
        }
    }
}

void UnitBuilding::onDie() {
    UnitSoldier::onDie();
    if (m_unitBase->m_id == kCrystalUnitId) {
        GameData::map().GameToEnd(-1);
        GameData::g_v3CameraForceMoveTo = viewPosition();
    }
}

void UnitBuilding::OnHit(Fix64 /*hp*/) {
    // DoDecHp calls this after the loss is applied, so the blow that fells the crystal gives a
    // notice too.
    if (!GameData::g_bRplayMode && m_unitBase->m_id == kCrystalUnitId && troop().m_bHasLocal) {
        GameData::stage().showAttackNotice(*this);
    }
}

} // namespace kelvarra
