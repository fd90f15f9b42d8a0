#pragma once

#include "battle/players/TargetObject.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelvarra {

namespace engine {
class Transform;
}
class BattleUnitObject;
class SkeletonAnimation;
class SkillData;
class UnitController;
struct SkillControllerData;

/// The look of one skill, driven by the skill's events: its start, its hit moments, its end and every rendered frame.
/// The unit view that made it owns it. It only reads the simulation.
class SkillController {
public:
    /// The prefix that the full names of the kinds share.
    static constexpr std::string_view kNamespace = "HotFix_BattleView.";

    SkillController() = default;
    SkillController(const SkillController&) = delete;
    SkillController& operator=(const SkillController&) = delete;
    virtual ~SkillController() = default;

    /// Remembers what the skill starts with. Every kind calls this first; it runs again at each later start.
    virtual void Start(UnitController& unitController, engine::Transform& transform, BattleUnitObject* target,
                       SkillData* skillData);
    virtual void Attack(const std::vector<TargetObject>& /*targets*/) {}
    virtual void End() {}
    /// `dt` in seconds of scaled time.
    virtual void Update(float /*dt*/) {}
    /// The controller is dropped; kinds destroy the effect objects they own.
    virtual void Destroy() {}

    /// Creates the kind that the full name names; null for an unknown one.
    static std::unique_ptr<SkillController> create(std::string_view fullName);
    /// The kind that the skill's presentation record names; null without a record, a kind or a known kind.
    static std::unique_ptr<SkillController> createFor(const SkillData* skillData);
    /// The full names of all kinds.
    static std::vector<std::string> kinds();

protected:
    /// The unit view's skeleton at the last start, null while it had none.
    engine::Handle<SkeletonAnimation> m_skeletonAnimation;
    SkillData* m_skillData = nullptr;
    engine::Handle<engine::Transform> m_transform;
    engine::Handle<UnitController> m_unitController;
    BattleUnitObject* m_target = nullptr;

    /// The unit of the view; throws when the view is gone.
    BattleUnitObject& unit() const;
    /// +1 or −1 by the unit's facing; +1 without a skeleton.
    float facing() const;
};

} // namespace kelvarra
