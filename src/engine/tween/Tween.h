#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace kelvarra::engine {

/// How a tween that loops begins its next cycle: from the start again, or back the way it came.
enum class LoopKind : unsigned char { Restart, Yoyo };

/// A change over time, run by `Tweens` in the animation phase. It dies, with no callback, when its target is destroyed.
/// The setters return the tween so that they chain: `tweens.move(t, to, 1)->setEase(Ease::OutQuad).setLoops(2)`.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr int kForever = -1;

    virtual ~Tween() = default;

    Tween& setEase(Ease ease);
    Tween& setDelay(float seconds);
    /// The number of cycles, `kForever` for no end. A yoyo's second cycle runs back to where it began.
    Tween& setLoops(int loops, LoopKind kind = LoopKind::Restart);
    /// Called once when the last cycle ends, or when `complete` is called; not when killed.
    Tween& setOnComplete(std::function<void()> onComplete);
    /// Runs on real time, unaffected by the time scale.
    Tween& setUnscaled(bool unscaled);

    /// Stops where it is, without the completion callback.
    void kill() { m_finished = true; }
    /// Jumps to where it would end and calls the completion callback. A tween that loops for ever ends its cycle.
    void complete();

    /// Neither finished, killed, nor left without its target.
    bool active() const { return !m_finished && targetAlive(); }
    float elapsed() const { return m_elapsed; }
    bool unscaled() const { return m_unscaled; }
    /// Run by a sequence rather than by itself.
    bool nested() const { return m_nested; }

    /// Seconds of one cycle, the delay aside.
    virtual float cycleLength() const = 0;
    /// Seconds of all cycles; infinite for a tween that loops for ever.
    float totalLength() const;

    /// Moves on by `seconds`. Returns false once it is over.
    bool advance(float seconds);

protected:
    explicit Tween(Lifeline target) : m_target(std::move(target)) {}

    /// Reads where the change starts from, just before it first shows.
    virtual void begin() {}
    /// Shows the state `time` seconds into one cycle.
    virtual void show(float time) = 0;
    /// Forgets what `begin` read and what has fired, so that the tween can run again within a sequence.
    virtual void rewind() { m_begun = false; }

    Ease m_ease = Ease::OutQuad;

private:
    friend class Sequence;

    bool targetAlive() const { return !m_target || *m_target; }
    /// Shows the state `time` seconds after the delay, across cycles.
    void showTotal(float time);
    void finish();

    Lifeline m_target;
    std::function<void()> m_onComplete;
    float m_delay = 0;
    float m_elapsed = 0;
    int m_loops = 1;
    LoopKind m_loopKind = LoopKind::Restart;
    bool m_unscaled = false;
    bool m_begun = false;
    bool m_finished = false;
    /// Part of a sequence, which runs it.
    bool m_nested = false;
};

using TweenHandle = std::shared_ptr<Tween>;

/// A value from `from` to `to`, handed to a setter.
class ValueTween final : public Tween {
public:
    using Setter = std::function<void(float)>;
    /// `from` is read when the tween begins, so that it starts from where the target is then.
    using Getter = std::function<float()>;

    ValueTween(Lifeline target, Getter from, float to, float seconds, Setter set);

    float cycleLength() const override { return m_seconds; }

private:
    void begin() override { m_start = m_from(); }
    void show(float time) override;

    Getter m_from;
    Setter m_set;
    float m_start = 0;
    float m_to;
    float m_seconds;
};

/// Tweens and callbacks one after another, or side by side with `join`.
class Sequence final : public Tween {
public:
    explicit Sequence(Lifeline target) : Tween(std::move(target)) { m_ease = Ease::Linear; }

    /// Begins after everything before it. The tween is run by the sequence from now on; it must not loop for ever.
    Sequence& append(const TweenHandle& tween);
    /// Begins with the tween appended last.
    Sequence& join(const TweenHandle& tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> callback);

    float cycleLength() const override { return m_length; }

private:
    struct Step {
        float start = 0;
        TweenHandle tween; ///< null for a callback
        std::function<void()> callback;
        bool fired = false;
    };

    void show(float time) override;
    void rewind() override;
    void add(float start, const TweenHandle& tween);

    std::vector<Step> m_steps;
    float m_length = 0;
    float m_lastStart = 0;
    float m_shown = -1;
};

} // namespace kelvarra::engine
