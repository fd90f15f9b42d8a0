/*
 * Turns a kind's name into a new controller and holds the state that the kinds share. createFor
 * takes the short name from the skill's data, adds the prefix and calls create, which strips it
 * again and searches one table. A new controller knows no unit until Start has stored the view,
 * its skeleton, the target and the data.
 */
#include "view/skills/SkillController.h"

#include "battle/skills/SkillData.h"
#include "engine/world/Object.h"
#include "view/skills/AttackControllers.h"
#include "view/units/UnitController.h"

#include <functional>

namespace kelvarra {
namespace {

struct Kind {
    std::string_view name;
    std::unique_ptr<SkillController> (*make)();
};

// Passes no arguments, so a kind in the table needs a default constructor.
template <class T>
std::unique_ptr<SkillController> make() {
    return std::make_unique<T>();
}

// A new kind must be entered here, or create doesn't find it and kinds doesn't list it. The match
// is exact, including case.
constexpr std::array kKinds{
    Kind{"BartizanAttackController", make<BartizanAttackController>},
    Kind{"BunkerTowerAttackController", make<BunkerTowerAttackController>},
    Kind{"DDLHAttackController", make<DDLHAttackController>},
    Kind{"DHJSAttackController", make<DHJSAttackController>},
    Kind{"DoomAttackController", make<DoomAttackController>},
    Kind{"DwarfAttackController", make<DwarfAttackController>},
    Kind{"IceElementAttackController", make<IceElementAttackController>},
    Kind{"PuppeterAttackController", make<PuppeterAttackController>},
    Kind{"RSDAttackController", make<RSDAttackController>},
    Kind{"SDTAttackController", make<SDTAttackController>},
    Kind{"STAttackController", make<STAttackController>},
    Kind{"SkeletonMageAttackController", make<SkeletonMageAttackController>},
    Kind{"SoulTowerAttackController", make<SoulTowerAttackController>},
    Kind{"WolfAttackController", make<WolfAttackController>},
};

} // namespace

void SkillController::Start(UnitController& unitController, engine::Transform& transform, BattleUnitObject* target,
                            SkillData* skillData) {
    m_unitController = unitController;
    m_skeletonAnimation = unitController.skeleton();
    m_transform = transform;
    // The target and the data are plain pointers that aren't owned here. Either may be null, so a
    // kind must test them before use.
    m_target = target;
    m_skillData = skillData;
}

std::unique_ptr<SkillController> SkillController::create(std::string_view fullName) {
    if (!fullName.starts_with(kNamespace)) {
        return nullptr;
    }
    // "HotFix_BattleView.RSDAttackController" becomes "RSDAttackController", the form the table
    // uses.
    fullName.remove_prefix(kNamespace.size());
    for (const Kind& kind : kKinds) {
        if (kind.name == fullName) {
            return kind.make();
        }
    }
    return nullptr;
}

std::unique_ptr<SkillController> SkillController::createFor(const SkillData* skillData) {
    if (skillData == nullptr || !skillData->m_basicData->m_skillControllerData) {
        return nullptr;
    }
    const std::string& ctrl = skillData->m_basicData->m_skillControllerData->ctrl;
    // The record holds the name without the prefix. One that already had it would get it twice and
    // match no row.
    return ctrl.empty() ? nullptr : create(std::string(kNamespace) + ctrl);
}

std::vector<std::string> SkillController::kinds() {
    std::vector<std::string> names;
    for (const Kind& kind : kKinds) {
        names.push_back(std::string(kNamespace) + std::string(kind.name));
    }
    return names;
}

BattleUnitObject& SkillController::unit() const {
    // Valid only after Start, and only for a view whose Unit() is set.
    return *m_unitController->Unit();
}

float SkillController::facing() const {
    // This is the skeleton's horizontal scale as it stands, so offsets multiplied by it also grow
    // with any scale beyond 1.
    return m_skeletonAnimation ? m_skeletonAnimation->scaleX() : 1.0F;
}

} // namespace kelvarra
