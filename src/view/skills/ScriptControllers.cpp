/*
 * Passes skill events on to the script on a magic view's effect object. Both kinds find it through
 * scriptOf, keep it as a component handle and cast it back before use. One forwards the start and
 * the hit moments separately; the other plays the attack at the start and doesn't react to hits.
 */
#include "engine/world/Object.h"
#include "view/hooks/SkillEffectScript.h"
#include "view/skills/AttackControllers.h"
#include "view/units/MagicController.h"
#include "view/units/UnitController.h"

namespace kelvarra {
namespace {

/// The script of the magic view's effect object, or null.
engine::Component* scriptOf(UnitController& view) {
    // A view of another kind gives null here, just as a magic view without an effect object does.
    auto* const magic = dynamic_cast<MagicController*>(&view);
    engine::Object* const effect = magic != nullptr ? magic->effectObject() : nullptr;
    return effect != nullptr ? dynamic_cast<engine::Component*>(effect->getComponent<SkillEffectScript>()) : nullptr;
}

} // namespace

void DDLHAttackController::Start(UnitController& unitController, engine::Transform& transform, BattleUnitObject* target,
                                 SkillData* skillData) {
    SkillController::Start(unitController, transform, target, skillData);
    takeScript();
    if (auto* const script = dynamic_cast<SkillEffectScript*>(ddlhScript.get())) {
        script->SkillStart();
    }
}

void DDLHAttackController::takeScript() {
    if (m_unitController) {
        ddlhScript = scriptOf(*m_unitController);
    }
}

void DDLHAttackController::Attack(const std::vector<TargetObject>& /*targets*/) {
    if (!ddlhScript) {
        // The effect object may not have been there at the start, so the search is repeated.
        // SkillStart isn't sent late in that case.
        takeScript();
    }
    if (auto* const script = dynamic_cast<SkillEffectScript*>(ddlhScript.get())) {
        script->Attack();
    }
}

void STAttackController::Start(UnitController& unitController, engine::Transform& transform, BattleUnitObject* target,
                               SkillData* skillData) {
    SkillController::Start(unitController, transform, target, skillData);
    if (engine::Component* const found = scriptOf(unitController)) {
        // A failed search keeps the script from an earlier start, which is then played again.
        m_script = found;
    }
    if (auto* const script = dynamic_cast<SkillEffectScript*>(m_script.get())) {
        script->Attack();
    }
}

} // namespace kelvarra
