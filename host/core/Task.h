#pragma once
// Frame tasks: C++20 coroutines resumed by the host's frame loop.
//
//   host::Task Walk() {
//       co_await host::NextFrame();
//       co_await host::Seconds(2);
//       host::Task other = Other();  // made before it is awaited, see the rules
//       co_await other;
//   }
//   behaviour->StartTask(Walk());   // runs at once up to its first wait
//
// Rules:
// - An awaited task is made into a variable first and then awaited: g++ 12 mishandles
//   temporaries inside a co_await expression.
// - A task is started on a behaviour (its owner) or awaited inside another task.
// - Awaiting a task runs it inline; when it ends, the awaiting task goes on in the same step.
//   A child that ends synchronously never suspends its parent, so long chains use no stack.
// - Stopping a task destroys its whole chain of frames; RAII in them releases what they hold.
//   A task is never destroyed while it runs: a stop asked from inside finishes when it suspends.
// - An owner that is destroyed or hidden loses its tasks.
// - An exception escaping a task is logged at error level and ends that task.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace host {

class Behaviour;
struct TaskRoot;

class Task {
public:
    struct promise_type {
        promise_type* parent = nullptr;  // the task awaiting this one, if any
        TaskRoot* root = nullptr;        // the started task this frame belongs to
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle(h) {}
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }

    // Awaiting a task runs it inline.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        bool await_suspend(Handle parent);
        void await_resume();
    };
    Awaiter operator co_await() & noexcept { return Awaiter{handle}; }
    Awaiter operator co_await() && noexcept { return Awaiter{handle}; }

    Handle Release() { return std::exchange(handle, {}); }

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

// What a suspended task waits for; checked by the host in its frame step.
struct Wait {
    enum class Kind { None, NextFrame, Seconds, EndOfFrame, Until };
    Kind kind = Kind::None;
    long long frame = 0;        // frame in which the wait was registered
    bool inEndOfFrame = false;  // registered while end-of-frame tasks were being resumed
    double until = 0;           // scaled time at which a Seconds wait is over
    std::function<bool()> condition;

    static Wait Of(Kind k) {
        Wait w;
        w.kind = k;
        return w;
    }
};

namespace detail {
void SuspendOn(Task::Handle leaf, Wait wait);
}

// Resumes in the next frame's task phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Resumes in the first task phase at which the scaled time has advanced by at least `seconds`.
struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame (or of the next one when asked during the end-of-frame phase).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Goes on at once when the condition holds; otherwise checks it once a frame in the task phase.
// Host asynchronous operations (requests, loads) are awaited this way on their done flag.
struct Until {
    std::function<bool()> condition;
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace host
