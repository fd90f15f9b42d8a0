/*
 * Sets up a treasure by its unit id and carries out its pickup. onCreate fixes the price that Open
 * leaves to others to collect. Open kills the treasure, casts its skill, informs the picker and,
 * if the picker has a hero, shows an animation there.
 */
#include "battle/units/UnitTreasure.h"

#include "battle/GameData.h"
#include "battle/KnownIds.h"
#include "battle/units/UnitHero.h"

namespace kelvarra {
namespace {

constexpr int kChestCost = 3;

void showPickup(int treasureId, UnitHero& picker) {
    BattleStage& stage = GameData::stage();
    if (treasureId == kChestUnitId || treasureId == kSoldierChestUnitId) {
        stage.showFloatAnimation("get_box", "jiaose", picker);
    } else if (treasureId == kCardChestUnitId) {
        stage.showFloatAnimation("get_box", "kapai", picker);
    } else if (treasureId == kEnergyBoxUnitId) {
        stage.showFloatAnimation("get_energy", "", picker);
    }
}

} // namespace

void UnitTreasure::onCreate() {
    becomeKind(CardType::Treasure, false, false);
    // The card chest and the energy box cost 0, every other id 3.
    const bool isFree = m_unitBase->m_id == kCardChestUnitId || m_unitBase->m_id == kEnergyBoxUnitId;
    m_useEnergy = isFree ? 0 : kChestCost;
    createView();
}

PickCheckResult UnitTreasure::CanPickup(Player& picker) {
    return GameData::map().CanPickupTreasure(*this, picker);
}

void UnitTreasure::Open(Player& picker) {
    killSelf();
    // The treasure is its own target; the picker travels as a separate argument.
    const TargetObject itself(this, this);
    doSkill(getAttackSkill(), &itself, &picker);
    picker.OnPickTreasure(*this);
    if (picker.m_hero != nullptr) {
        showPickup(m_unitBase->m_id, *picker.m_hero);
    }
}

} // namespace kelvarra
