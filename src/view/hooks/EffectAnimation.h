#pragma once

namespace kelvarra {

/// A component of an effect template that plays the template's own animation. Views find it with
/// `getComponent<EffectAnimation>()`.
class EffectAnimation {
public:
    virtual ~EffectAnimation() = default;

    virtual void Play() = 0;
};

} // namespace kelvarra
