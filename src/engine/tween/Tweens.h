#pragma once

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace kelvarra::engine {

class Engine;
class Transform;
class UiGraphic;
class Visual;

/// Runs every tween in the animation phase, after the routines. The engine's service: `engine.service<Tweens>()`.
///
/// Each tween is bound to the lifetime of its target, which is the transform, visual or owner it is given; the
/// target's destruction ends it quietly. Keep the returned handle to change, kill or complete it.
class Tweens {
public:
    explicit Tweens(Engine& engine);

    /// The local scale.
    TweenHandle scale(Transform& target, const glm::vec3& to, float seconds);
    /// The world position.
    TweenHandle move(Transform& target, const glm::vec3& to, float seconds);
    TweenHandle localMove(Transform& target, const glm::vec3& to, float seconds);
    /// The alpha of a visual's colour.
    TweenHandle fade(Visual& target, float alpha, float seconds);
    /// The alpha of an interface graphic's colour.
    TweenHandle fade(UiGraphic& target, float alpha, float seconds);
    /// The alpha of a colour that `owner` holds.
    TweenHandle fade(const Mortal& owner, Color& colour, float alpha, float seconds);
    /// A colour that `owner` holds, channel by channel.
    TweenHandle colour(const Mortal& owner, Color& colour, const Color& to, float seconds);
    /// A number from `from` to `to`, handed to `set`; it ends with `owner` if one is given.
    TweenHandle value(float from, float to, float seconds, std::function<void(float)> set,
                      const Mortal* owner = nullptr);
    /// An empty sequence to append to; it ends with `owner` if one is given.
    std::shared_ptr<Sequence> sequence(const Mortal* owner = nullptr);

    /// Runs `tween`, made elsewhere, from the next update.
    TweenHandle run(TweenHandle tween);

    /// Kills every tween whose target is `target`, optionally completing them first.
    void killOf(const Mortal& target, bool complete = false);

    /// Moves every tween on; the engine calls it once a frame.
    void update(float seconds, float realSeconds);
    /// The number of tweens that have not ended.
    std::size_t count() const;

private:
    /// Tweens of a vector that runs from one value to another, channel by channel.
    TweenHandle vectorTween(const Mortal& target, std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                            const glm::vec3& to, float seconds);

    struct Running {
        TweenHandle tween;
        const void* target = nullptr;
    };
    std::vector<Running> m_running;
};

} // namespace kelvarra::engine
