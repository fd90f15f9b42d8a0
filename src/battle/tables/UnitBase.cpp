/*
 * Turns one positional row of the unit table into a unit definition. Cells are read by fixed
 * index, and one that does not fit throws, so no half-read unit comes into being. The body sizes
 * come last because they depend on the scale.
 */
#include "battle/tables/UnitBase.h"

#include "battle/tables/CardManager.h"
#include "battle/tables/TableItem.h"

#include <array>
#include <charconv>

namespace kelvarra {
namespace {

/// Every unit is a tenth larger than its row says.
constexpr float kUnitEnlargement = 1.1F;
/// In table units.
constexpr float kLongestMeleeReach = 90;
constexpr float kTableUnitsPerMetre = 40;

// Takes table units, not world units: 90 still gives the melee word, while 100 gives 100 / 40 =
// "2.5米".
std::string describeReach(float reach) {
    if (reach <= kLongestMeleeReach) {
        return "近战";
    }
    std::array<char, 32> digits{};
    const auto written =
        std::to_chars(digits.begin(), digits.end(), reach / kTableUnitsPerMetre, std::chars_format::general, 7);
    // `to_chars` writes no terminating null, so the end pointer sets the length.
    return std::string(digits.data(), written.ptr) + "米";
}

} // namespace

UnitBase::UnitBase(const TableItem& item) {
    const TableItem row = item.list();
    m_id = row[0].integer();
    // Cards must be loaded first, or this link stays null.
    if (const CardBase* card = CardManager::Instance().getCardById(m_id)) {
        m_cardBase = card->shared_from_this();
    }
    m_unitName = row[1].text();
    m_unitSkin = row[2].text();
    m_unitType = row[3].as<CardType>();
    m_unitAtkDescription = row[4].text();
    m_unitAtkDistance = row[5].distance();
    m_unitAtkDistanceDescription = describeReach(row[5].real());
    m_unitHp = row[6].integer();
    m_unitAtkSpeed = Fix64(row[7].real());
    m_unitMoveSpeed = row[8].distance();
    m_unitLiveDuration = row[9].integer();
    m_unitRace = row[11].as<RaceType>();
    m_unitArmor = row[12].integer();
    // Must precede the sizes below, which are multiplied by it: scale 1 turns a size of 40 into 44
    // table units.
    m_unitScale = row[13].real() * kUnitEnlargement;
    m_unitRemoveDelay = row[14].integer();
    m_unitInBattle = row[17].integer();
    m_unitVisionDistance = row[18].distance();
    m_unitExtraAtkDistance = row[19].distance();
    m_unitAntiStealth = row[20].integer() == 1;
    // A null or empty cell leaves the list empty.
    if (!row[21].isEmpty()) {
        m_listAddedAttribute = row[21].records<HitEffect>();
    }
    m_nAICatalog = row[22].integer();
    m_nAISort = row[23].integer();
    m_bAIAvoid = row[24].integer();
    m_unitSkills = row[25].records<SkillBase>();

    const TableItem sizes = row[10].list();
    m_unitY = Fix64(sizes[0].realDistance() * m_unitScale);
    m_unitHeight = Fix64(sizes[1].realDistance() * m_unitScale);
    m_unitBodyWidth = Fix64(sizes[2].realDistance() * m_unitScale);
    m_unitWidth = Fix64(sizes[3].realDistance() * m_unitScale);
}

} // namespace kelvarra
