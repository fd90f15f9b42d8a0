/*
 * Runs coroutines step by step. A co_await stores its condition in m_waitIsOver, and step()
 * resumes the frame only once that condition holds. An awaited routine is stepped from within the
 * condition of the outer one, so both advance through the same call.
 */
#include "engine/world/Routine.h"

#include "engine/core/Engine.h"

namespace kelvarra::engine {

Wait nextFrame() {
    return {[] { return true; }};
}

Wait seconds(float duration) {
    // The end is fixed when the Wait is made, not when it is awaited.
    return {[end = frameTime().now() + static_cast<double>(duration)] { return frameTime().now() >= end; }};
}

Wait realSeconds(float duration) {
    return {[end = frameTime().realNow() + static_cast<double>(duration)] { return frameTime().realNow() >= end; }};
}

Routine::~Routine() {
    if (m_frame) {
        m_frame.destroy();
    }
}

bool Routine::step() {
    if (!m_frame || m_frame.done()) {
        return false;
    }
    promise_type& promise = m_frame.promise();
    try {
        if (promise.m_waitIsOver && !promise.m_waitIsOver()) {
            return true;
        }
    } catch (...) {
        // The frame is still resumed, so the failure is thrown at the co_await, where the routine
        // can catch it.
        promise.m_failure = std::current_exception();
    }
    // Cleared before resuming, because the next co_await stores its own condition during the
    // resume.
    promise.m_waitIsOver = nullptr;
    m_frame.resume();
    promise.throwFailure();
    return !m_frame.done();
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& wait) {
    m_waitIsOver = wait.isOver;
    return {this};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const RoutineHandle& other) {
    if (other.running()) {
        m_waitIsOver = [other] { return !other.running(); };
    }
    return {this};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& inner) {
    if (inner.step()) {
        // std::function needs a copyable target and a Routine can only be moved, hence the shared
        // pointer.
        m_waitIsOver = [rest = std::make_shared<Routine>(std::move(inner))] { return !rest->step(); };
    }
    return {this};
}

void Routine::promise_type::throwFailure() {
    if (m_failure) {
        // Emptied as it is thrown, or the next co_await would throw it again.
        std::rethrow_exception(std::exchange(m_failure, nullptr));
    }
}

} // namespace kelvarra::engine
