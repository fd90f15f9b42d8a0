#pragma once

#include "battle/units/UnitSoldier.h"

namespace kelvarra {

/// A unit that fights where it stands. The crystals are buildings, and the fall of one ends the battle.
class UnitBuilding : public UnitSoldier {
public:
    using UnitSoldier::UnitSoldier;

    /// Also gets clear of other buildings and of blocked cells.
    FixVector3 RetrievePosition(const FixVector3& pos) override;
    void onCreate() override;
    void onDie() override;
    void OnHit(Fix64 hp) override;

    /// The first free spot `level` widths away from `pos`, or `FixVector3::Infinity`.
    FixVector3 GetNewPosition(const FixVector3& pos, int level) const;
    bool GetNewPositionByDirection(const FixVector3& pos, const FixVector3& dir, Fix64 width, int level) const;

protected:
    float viewRemovalDelay() const override { return 1.6F; }

private:
    FixVector3 clearOfBuildings(FixVector3 pos) const;
    FixVector3 nearestFreeSpot(const FixVector3& pos) const;
};

/// No rule makes one: a crystal is a UnitBuilding with the crystal's id.
class UnitCrystal : public UnitBuilding {
public:
    using UnitBuilding::UnitBuilding;
};

} // namespace kelvarra
