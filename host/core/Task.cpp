#include "host/core/Task.h"

#include "host/core/Host.h"

namespace host {

bool Task::Awaiter::await_suspend(Handle parent) {
    child.promise().parent = &parent.promise();
    child.promise().root = parent.promise().root;
    child.resume();
    // A child that already ended lets the parent go on without suspending: no stack growth.
    return !child.done();
}

void Task::Awaiter::await_resume() {
    if (child && child.promise().error) std::rethrow_exception(std::exchange(child.promise().error, {}));
}

namespace detail {
void SuspendOn(Task::Handle leaf, Wait wait) {
    Host::Current().Suspend(leaf, std::move(wait));
}
}  // namespace detail

void NextFrame::await_suspend(Task::Handle h) {
    detail::SuspendOn(h, Wait::Of(Wait::Kind::NextFrame));
}

void Seconds::await_suspend(Task::Handle h) {
    Wait w = Wait::Of(Wait::Kind::Seconds);
    w.until = seconds;  // made absolute by the host
    detail::SuspendOn(h, std::move(w));
}

void EndOfFrame::await_suspend(Task::Handle h) {
    detail::SuspendOn(h, Wait::Of(Wait::Kind::EndOfFrame));
}

void Until::await_suspend(Task::Handle h) {
    Wait w = Wait::Of(Wait::Kind::Until);
    w.condition = condition;
    detail::SuspendOn(h, std::move(w));
}

}  // namespace host
