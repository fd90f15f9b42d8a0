#pragma once

namespace kelvarra {

/// The script on a magic unit's effect object that plays a skill's stages, found with
/// `getComponent<SkillEffectScript>()`.
class SkillEffectScript {
public:
    virtual ~SkillEffectScript() = default;

    /// The skill has started.
    virtual void SkillStart() {}
    /// The skill's hit moment; a script without a start plays its whole effect here.
    virtual void Attack() = 0;
};

} // namespace kelvarra
