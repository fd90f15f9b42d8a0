/*
 * Makes tweens for transforms, colours and plain numbers, and moves them on once per animation
 * phase. Each factory method binds a getter and a setter to a target, adds the tween to the
 * running list and hands back a shared handle. The list also keeps the target's address, which
 * killOf compares and nothing here dereferences. Ended tweens stay in the list until the next
 * update sweeps them out, so the other methods have to allow for them.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Visual.h"
#include "engine/tween/Keys.h"
#include "engine/ui/UiGraphic.h"
#include "engine/world/Transform.h"

namespace kelvarra::engine {
namespace {

// Has to stand before LerpTween: a call with glm::vec3 looks for further overloads in glm, not in
// this namespace. The overload for Color is found through Color's own namespace.
glm::vec3 mixKeys(const glm::vec3& from, const glm::vec3& to, float share) {
    return from + (to - from) * share;
}

/// From where the target is when it begins to `to`.
template <class V>
class LerpTween final : public Tween {
public:
    LerpTween(Lifeline target, std::function<V()> get, std::function<void(V)> set, V to, float seconds)
        : Tween(std::move(target)), m_get(std::move(get)), m_set(std::move(set)), m_to(to), m_seconds(seconds) {}

    float cycleLength() const override { return m_seconds; }

private:
    // Read at the first show, after any delay, so changes made to the target until then are taken
    // into account.
    void begin() override { m_from = m_get(); }
    void show(float time) override {
        const float progress = m_seconds > 0 ? time / m_seconds : 1.0F;
        m_set(mixKeys(m_from, m_to, applyEase(m_ease, progress)));
    }

    std::function<V()> m_get;
    std::function<void(V)> m_set;
    V m_from{};
    V m_to;
    float m_seconds;
};

} // namespace

Tweens::Tweens(Engine& engine) {
    // The handler keeps this and the engine by reference, so both must be alive whenever the phase
    // runs.
    engine.on(Phase::Animation, [this, &engine] { update(engine.time().delta(), engine.time().realDelta()); });
}

TweenHandle Tweens::vectorTween(const Mortal& target, std::function<glm::vec3()> get,
                                std::function<void(glm::vec3)> set, const glm::vec3& to, float seconds) {
    auto tween = std::make_shared<LerpTween<glm::vec3>>(target.lifeline(), std::move(get), std::move(set), to, seconds);
    // The address is taken as a Mortal here and in killOf, so that the two compare equal whatever
    // class the target really has.
    m_running.push_back({tween, &target});
    return tween;
}

TweenHandle Tweens::scale(Transform& target, const glm::vec3& to, float seconds) {
    return vectorTween(
        target, [&target] { return target.localScale(); }, [&target](glm::vec3 v) { target.setLocalScale(v); }, to,
        seconds);
}

TweenHandle Tweens::move(Transform& target, const glm::vec3& to, float seconds) {
    return vectorTween(
        target, [&target] { return target.position(); }, [&target](glm::vec3 v) { target.setPosition(v); }, to,
        seconds);
}

TweenHandle Tweens::localMove(Transform& target, const glm::vec3& to, float seconds) {
    return vectorTween(
        target, [&target] { return target.localPosition(); }, [&target](glm::vec3 v) { target.setLocalPosition(v); },
        to, seconds);
}

TweenHandle Tweens::fade(Visual& target, float alpha, float seconds) {
    return fade(target, target.color, alpha, seconds);
}

TweenHandle Tweens::fade(UiGraphic& target, float alpha, float seconds) {
    return fade(target, target.color, alpha, seconds);
}

TweenHandle Tweens::fade(const Mortal& owner, Color& colour, float alpha, float seconds) {
    // The colour is held by reference and guarded by the owner's lifeline alone, so it must live
    // as long as the owner.
    auto tween = std::make_shared<ValueTween>(
        owner.lifeline(), [&colour] { return colour.a; }, alpha, seconds, [&colour](float a) { colour.a = a; });
    m_running.push_back({tween, &owner});
    return tween;
}

TweenHandle Tweens::colour(const Mortal& owner, Color& colour, const Color& to, float seconds) {
    // The setter writes all four channels. If a fade runs on the same colour, the one later in the
    // list decides the alpha.
    auto tween = std::make_shared<LerpTween<Color>>(
        owner.lifeline(), [&colour] { return colour; }, [&colour](Color c) { colour = c; }, to, seconds);
    m_running.push_back({tween, &owner});
    return tween;
}

TweenHandle Tweens::value(float from, float to, float seconds, std::function<void(float)> set, const Mortal* owner) {
    // Without an owner the lifeline is null, which counts as alive: whatever the setter uses must
    // then last until the tween ends or is killed.
    auto tween = std::make_shared<ValueTween>(
        owner != nullptr ? owner->lifeline() : nullptr, [from] { return from; }, to, seconds, std::move(set));
    m_running.push_back({tween, owner});
    return tween;
}

std::shared_ptr<Sequence> Tweens::sequence(const Mortal* owner) {
    // An empty sequence has length 0 and would complete at its first update, so it has to be
    // filled before then.
    auto sequence = std::make_shared<Sequence>(owner != nullptr ? owner->lifeline() : nullptr);
    m_running.push_back({sequence, owner});
    return sequence;
}

TweenHandle Tweens::run(TweenHandle tween) {
    // Stored without a target, so killOf does not find it. The handle must not be null, as update
    // calls through it.
    m_running.push_back({tween, nullptr});
    return tween;
}

void Tweens::killOf(const Mortal& target, bool complete) {
    for (std::size_t i = 0; i < m_running.size(); ++i) {
        if (m_running[i].target == &target) {
            // A copy, because a completion callback may add tweens and so move the list's storage.
            // The entry itself stays until the next update.
            const TweenHandle tween = m_running[i].tween;
            if (complete) {
                tween->complete();
            }
            tween->kill();
        }
    }
}

void Tweens::update(float seconds, float realSeconds) {
    // A callback may start tweens, which then wait for the next update; the list is walked by index for that.
    const std::size_t count = m_running.size();
    for (std::size_t i = 0; i < count && i < m_running.size(); ++i) {
        // The copy keeps the tween alive and reachable if its callback makes the list grow.
        const TweenHandle tween = m_running[i].tween;
        if (tween->nested()) {
            continue;
        }
        if (!log::guarded([&] { tween->advance(tween->unscaled() ? realSeconds : seconds); })) {
            tween->kill(); // a tween whose setter fails would fail every frame
        }
    }
    // Swept after the walk, so that indexes hold during it. A nested tween leaves this list but
    // lives on in its sequence's step.
    std::erase_if(m_running,
                  [](const Running& running) { return running.tween->nested() || !running.tween->active(); });
}

std::size_t Tweens::count() const {
    return static_cast<std::size_t>(std::count_if(m_running.begin(), m_running.end(), [](const Running& running) {
        return !running.tween->nested() && running.tween->active();
    }));
}

} // namespace kelvarra::engine
