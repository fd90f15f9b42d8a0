/*
 * Runs a change over time: advance adds up the elapsed time, takes off the delay and passes the
 * rest to showTotal, which folds it into one cycle and calls the subclass's show. Reaching the
 * total length goes through complete, which shows the end state before the callback runs. A
 * Sequence calls showTotal on its tweens directly, so their own elapsed time plays no part. It
 * takes a tween's length when the tween is added, so delay and loops have to be set before that.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kelvarra::engine {

Tween& Tween::setEase(Ease ease) {
    m_ease = ease;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    m_delay = seconds;
    return *this;
}

Tween& Tween::setLoops(int loops, LoopKind kind) {
    if (loops == 0 || loops < kForever) {
        throw std::invalid_argument("a tween runs at least once, or for ever");
    }
    m_loops = loops;
    m_loopKind = kind;
    return *this;
}

Tween& Tween::setOnComplete(std::function<void()> onComplete) {
    m_onComplete = std::move(onComplete);
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    m_unscaled = unscaled;
    return *this;
}

float Tween::totalLength() const {
    return m_loops == kForever ? std::numeric_limits<float>::infinity() : cycleLength() * static_cast<float>(m_loops);
}

bool Tween::advance(float seconds) {
    // A destroyed target ends the tween here, before show could reach it, and without the
    // callback.
    if (!active()) {
        m_finished = true;
        return false;
    }
    m_elapsed += seconds;
    const float time = m_elapsed - m_delay;
    // Returning during the delay also puts off begin, so the start value is read when the delay is
    // over.
    if (time < 0) {
        return true;
    }
    if (time >= totalLength()) {
        complete();
        return false;
    }
    showTotal(time);
    return true;
}

void Tween::complete() {
    if (m_finished || !targetAlive()) {
        m_finished = true;
        return;
    }
    if (m_loops == kForever) {
        const float cycle = cycleLength();
        const float time = std::max(0.0F, m_elapsed - m_delay);
        // Goes to the end of the cycle in progress: with a cycle of 2 and 5 seconds gone,
        // floor(2.5) + 1 is 3 cycles, so 6.
        showTotal(cycle > 0 ? (std::floor(time / cycle) + 1) * cycle : 0);
    } else {
        showTotal(totalLength());
    }
    finish();
}

void Tween::finish() {
    // Set before the callback, so that a call to complete from inside it returns at once.
    m_finished = true;
    if (m_onComplete) {
        // The callback may start other tweens, or destroy what this one moved.
        const auto keep = shared_from_this();
        m_onComplete();
    }
}

void Tween::showTotal(float time) {
    if (!m_begun) {
        m_begun = true;
        begin();
    }
    const float cycle = cycleLength();
    // Avoids dividing by a length of 0; ValueTween then takes its progress as 1 and shows the end
    // value.
    if (cycle <= 0) {
        show(0);
        return;
    }
    const float cycles = time / cycle;
    const float whole = std::floor(cycles);
    float within = time - whole * cycle;
    bool backward = m_loopKind == LoopKind::Yoyo && static_cast<long long>(whole) % 2 == 1;
    // The end of a cycle shows as the cycle's end, not as the next one's start.
    if (within == 0 && whole > 0) {
        within = cycle;
        backward = m_loopKind == LoopKind::Yoyo && static_cast<long long>(whole) % 2 == 0;
    }
    // For a yoyo with a cycle of 2, time 3.5 is 1.5 into the second cycle and shows 0.5; time 4 is
    // that cycle's end and shows 0.
    show(backward ? cycle - within : within);
}

ValueTween::ValueTween(Lifeline target, Getter from, float to, float seconds, Setter set)
    : Tween(std::move(target)), m_from(std::move(from)), m_set(std::move(set)), m_to(to), m_seconds(seconds) {}

void ValueTween::show(float time) {
    const float progress = m_seconds > 0 ? time / m_seconds : 1.0F;
    m_set(m_start + (m_to - m_start) * applyEase(m_ease, progress));
}

Sequence& Sequence::append(const TweenHandle& tween) {
    add(m_length, tween);
    return *this;
}

Sequence& Sequence::join(const TweenHandle& tween) {
    add(m_lastStart, tween);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    // The last start stays as it was, so a join after the pause still begins with the step before
    // it.
    m_length += seconds;
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    m_steps.push_back({m_length, nullptr, std::move(callback)});
    m_lastStart = m_length;
    return *this;
}

void Sequence::add(float start, const TweenHandle& tween) {
    if (!tween || tween->m_loops == kForever || tween->m_nested) {
        throw std::invalid_argument("a sequence takes a tween that ends and is in no other sequence");
    }
    tween->m_nested = true;
    const float length = tween->m_delay + tween->totalLength();
    m_steps.push_back({start, tween, nullptr});
    m_lastStart = start;
    // A joined tween lengthens the sequence just when it ends later: 2 seconds joined by 3, both
    // from 0, make 3.
    m_length = std::max(m_length, start + length);
}

void Sequence::show(float time) {
    // Callbacks fire as time passes them going forward; a new cycle or a yoyo turning back lets them fire again.
    if (time < m_shown) {
        for (Step& step : m_steps) {
            step.fired = false;
        }
    }
    m_shown = time;
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        Step& step = m_steps[i];
        // A step that has not begun by this time leaves alone what the steps before it show.
        if (time < step.start) {
            continue;
        }
        if (!step.tween) {
            if (!step.fired) {
                step.fired = true;
                step.callback();
            }
            continue;
        }
        Tween& tween = *step.tween;
        if (!tween.targetAlive()) {
            continue;
        }
        const float local = std::clamp(time - step.start - tween.m_delay, 0.0F, tween.totalLength());
        // A tween that has not begun is left alone during its delay, so that it reads its start
        // value later. One that has begun is shown at 0 when time runs back into the delay.
        if (time - step.start >= tween.m_delay || tween.m_begun) {
            tween.showTotal(local);
        }
    }
}

void Sequence::rewind() {
    Tween::rewind();
    m_shown = -1;
    for (Step& step : m_steps) {
        step.fired = false;
        if (step.tween) {
            step.tween->rewind();
        }
    }
}

} // namespace kelvarra::engine
