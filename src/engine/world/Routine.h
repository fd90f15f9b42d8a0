#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace kelvarra::engine {

/// What a routine waits for. The routine goes on in the first later frame in which `isOver` holds.
struct Wait {
    std::function<bool()> isOver;
};

Wait nextFrame();
/// Seconds of scaled time.
Wait seconds(float duration);
Wait realSeconds(float duration);

/// Refers to a routine that has been started on a component.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<bool> running) : m_running(std::move(running)) {}

    bool running() const { return m_running && *m_running; }
    /// The routine takes no further step.
    void stop() const {
        if (m_running) {
            *m_running = false;
        }
    }

private:
    std::shared_ptr<bool> m_running;
};

/// A coroutine that takes one step a frame. It does nothing until a component starts it or a routine awaits it.
///
///     co_await nextFrame();
///     co_await seconds(0.5F);
///     co_await otherRoutine();   // runs it as part of this one; its failure is thrown here
///     co_await handle;           // waits for a routine that was started on its own
///
/// Take parameters by value, and never make a capturing lambda a routine: both would dangle. Give a capturing lambda a
/// name before passing it inside a `co_await` expression, since GCC 12 destroys such a temporary twice.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine();

    /// Takes the next step unless the routine is still waiting. Returns false once it has ended; throws its failure.
    bool step();

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

class Routine::promise_type {
public:
    /// Suspends the routine unless there is nothing to wait for.
    struct Pause {
        promise_type* promise;

        bool await_ready() const noexcept { return !promise->m_waitIsOver; }
        void await_suspend(std::coroutine_handle<> /*frame*/) const noexcept {}
        void await_resume() const { promise->throwFailure(); }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { m_failure = std::current_exception(); }

    Pause await_transform(const Wait& wait);
    Pause await_transform(const RoutineHandle& other);
    Pause await_transform(Routine&& inner);

private:
    friend Routine;

    void throwFailure();

    std::function<bool()> m_waitIsOver;
    std::exception_ptr m_failure;
};

} // namespace kelvarra::engine
