#pragma once

#include <vector>

namespace kelvarra::engine {

class Component;
class Engine;

/// What moves a figure on: a visual in the world or a graphic in the interface.
class AnimatedFigure {
public:
    virtual ~AnimatedFigure() = default;
    virtual void advance(float seconds) = 0;
};

/// Moves every figure on in the animation phase. One on an inactive object waits; one switched off, as fog does,
/// goes on moving and raising its events.
class SkeletonAnimator {
public:
    explicit SkeletonAnimator(Engine& engine);

    void add(Component& host, AnimatedFigure& figure);
    void remove(const AnimatedFigure& figure);

private:
    struct Entry {
        Component* host;
        AnimatedFigure* figure;
    };
    std::vector<Entry> m_figures;
};

} // namespace kelvarra::engine
