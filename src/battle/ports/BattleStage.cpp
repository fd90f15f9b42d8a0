#include "battle/ports/BattleStage.h"

#include "battle/units/BattleUnitObject.h"

namespace kelvarra {

UnitView* BattleStage::createUnitView(const std::string& /*path*/, BattleUnitObject& unit) {
    // A skill start that nobody listens to is reported as an error.
    unit.OnSkillStart = [](const std::string&, BattleUnitObject*, SkillData*) {};
    return nullptr;
}

} // namespace kelvarra
