/*
 * Checks that skill controllers are made from their full names, that each name yields its own
 * class, and that other names or a missing record yield null.
 */
#include "view/skills/AttackControllers.h"

#include <gtest/gtest.h>

namespace kelvarra {
namespace {

TEST(SkillControllerKinds, EachFullNameMakesItsOwnKindAndNothingElseMakesOne) {
    const std::vector<std::string> names = SkillController::kinds();
    ASSERT_EQ(names.size(), 14U);
    for (const std::string& name : names) {
        const auto made = SkillController::create(name);
        ASSERT_NE(made, nullptr) << name;
        // Through a reference to the object, typeid gives the class that was really made, not the
        // base class.
        const SkillController& controller = *made;
        EXPECT_NE(std::string(typeid(controller).name()).find(name.substr(SkillController::kNamespace.size())),
                  std::string::npos)
            << name;
    }
    // These cover a name without its namespace, the namespace alone, an unknown class and a
    // foreign namespace.
    for (const char* unknown :
         {"DoomAttackController", "HotFix_BattleView.", "HotFix_BattleView.Nothing", "Other.DoomAttackController"}) {
        EXPECT_EQ(SkillController::create(unknown), nullptr) << unknown;
    }
    EXPECT_EQ(SkillController::createFor(nullptr), nullptr);
}

} // namespace
} // namespace kelvarra
