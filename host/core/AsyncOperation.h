#pragma once
// An operation of the host that ends in a later frame (a bundle load, a scene load, an asset
// release). It moves on in a host pump, so a task waiting on it goes on in the frame step in
// which it ends:
//
//   auto load = host::SceneManager::LoadSceneAsync("Lobby");
//   co_await host::WhenDone(load);
//   if (load->Failed()) host::log::Info(load->Error());
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/Task.h"

namespace host {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool IsDone() const { return done; }
    // 0..1; 1 once done.
    float Progress() const { return progress; }
    bool Failed() const { return done && !error.empty(); }
    // Why it failed; empty while it has not.
    const std::string& Error() const { return error; }

    // Runs once the operation is done, in the pump that ends it (at once when it is done already).
    void OnDone(std::function<void(AsyncOperation&)> callback) {
        if (done)
            callback(*this);
        else
            callbacks.push_back(std::move(callback));
    }

protected:
    void SetProgress(float value) { progress = value; }
    void Succeed() { End({}); }
    void Fail(std::string why) { End(why.empty() ? std::string("failed") : std::move(why)); }

private:
    void End(std::string why) {
        if (done) return;
        error = std::move(why);
        progress = 1;
        done = true;
        auto pending = std::move(callbacks);
        callbacks.clear();
        for (auto& c : pending) c(*this);
    }

    bool done = false;
    float progress = 0;
    std::string error;
    std::vector<std::function<void(AsyncOperation&)>> callbacks;
};

// Awaits the end of an operation without keeping it alive; an operation that has gone counts as done.
inline Until WhenDone(const std::shared_ptr<AsyncOperation>& operation) {
    std::weak_ptr<AsyncOperation> weak = operation;
    return Until([weak] {
        auto op = weak.lock();
        return !op || op->IsDone();
    });
}

}  // namespace host
