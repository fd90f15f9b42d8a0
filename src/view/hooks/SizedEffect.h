#pragma once

namespace kelvarra {

/// A component of an effect template that fits the effect to a unit's attack range and plays it. Views find it with
/// `getComponent<SizedEffect>()`, so any component may take the role by deriving from it.
class SizedEffect {
public:
    virtual ~SizedEffect() = default;

    /// `attackDistance` in world units.
    virtual void SetSize(float attackDistance) = 0;
    /// Plays the effect from its start.
    virtual void Play() = 0;
};

} // namespace kelvarra
