/*
 * Plays a login SDK from one static state. The Answer functions choose an outcome, Init and
 * LogInWithReadPermissions record the call and queue a handler, and the host's pump later runs the
 * queue through Deliver. A login changes the current token only when its handler is delivered,
 * whereas LogOut clears it at once. Login does not depend on Init having completed.
 */
#include "host/platform/SocialLogin.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "host/core/Host.h"

namespace host {
namespace {

struct LoginState {
    SocialLogin::Answer answer = SocialLogin::Answer::Cancel;
    std::string answerToken;
    std::string answerError;
    bool initialized = false;
    std::string currentToken;
    std::vector<SocialLogin::Call> calls;
    std::vector<std::function<void()>> pending;
    // The host that already has Deliver as a pump; null until a handler is queued under a host,
    // and again after that host shuts down.
    Host* host = nullptr;
};

LoginState& State() {
    static LoginState state;
    return state;
}

// Handlers queued during a delivery wait for the next frame, as a second SDK callback would.
void Deliver() {
    // Taking the list out first means a handler that queues another one appends to a fresh list,
    // not to the one being walked.
    auto due = std::exchange(State().pending, {});
    Host::WalkGuard guard(Host::Current());  // handlers reach behaviours
    for (auto& handler : due) handler();
}

void Queue(std::function<void()> handler) {
    auto& state = State();
    // Hooks each host once. A handler queued while there is no host stays in the list until a
    // later call under a host adds the pump.
    if (Host::Exists() && state.host != &Host::Current()) {
        state.host = &Host::Current();
        state.host->AddPump(Deliver);
        state.host->AddShutdownHook([] {
            // The host pointer is cleared as well, since a later host could be created at the same
            // address and would then pass for one already hooked.
            State().pending.clear();
            State().host = nullptr;
        });
    }
    state.pending.push_back(std::move(handler));
}

// Token "t" with permission "email" gives {"access_token":"t","granted_permissions":["email"]} on
// one line. The replace handler keeps dump from throwing on text that is not UTF-8.
std::string RawResult(const std::string& token, const std::vector<std::string>& permissions) {
    nlohmann::json raw = {{"access_token", token}, {"granted_permissions", permissions}};
    return raw.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void SocialLogin::AnswerToken(std::string accessToken) {
    State().answer = Answer::Token;
    State().answerToken = std::move(accessToken);
}
void SocialLogin::AnswerCancel() {
    State().answer = Answer::Cancel;
}
void SocialLogin::AnswerError(std::string errorText) {
    State().answer = Answer::Error;
    State().answerError = std::move(errorText);
}
void SocialLogin::AnswerNoResult() {
    State().answer = Answer::NoResult;
}
void SocialLogin::AnswerEmptyResult() {
    State().answer = Answer::EmptyResult;
}
SocialLogin::Answer SocialLogin::CurrentAnswer() {
    return State().answer;
}

bool SocialLogin::IsInitialized() {
    return State().initialized;
}

void SocialLogin::Init(InitHandler onInitComplete) {
    State().calls.push_back({"Init", {}});
    Queue([onInitComplete = std::move(onInitComplete)] {
        State().initialized = true;
        if (onInitComplete) onInitComplete();
    });
}

void SocialLogin::LogInWithReadPermissions(std::vector<std::string> permissions, ResultHandler onResult) {
    // Copied into the record here, because the list is moved into the handler below.
    State().calls.push_back({"LogInWithReadPermissions", permissions});
    // The outcome is fixed when the dialog opens, as a visitor's choice would be.
    Queue([answer = State().answer, token = State().answerToken, errorText = State().answerError,
           permissions = std::move(permissions), onResult = std::move(onResult)] {
        // Lives only for this delivery, so a receiver must copy what it wants to keep past its own
        // return.
        SocialLoginResult result;
        switch (answer) {
            case Answer::Token:
                // Set before the receiver runs, so CurrentAccessToken already gives the new token
                // inside it.
                State().currentToken = token;
                result.rawResult = RawResult(token, permissions);
                break;
            case Answer::Cancel:
                result.cancelled = true;
                result.rawResult = R"({"cancelled":true})";
                break;
            case Answer::Error:
                result.error = errorText;
                result.rawResult = nlohmann::json({{"error", errorText}})
                                       .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                break;
            // The receiver gets a result with every field at its default, unlike NoResult, which
            // passes null.
            case Answer::EmptyResult:
                break;
            case Answer::NoResult:
                if (onResult) onResult(nullptr);
                return;
        }
        if (onResult) onResult(&result);
    });
}

void SocialLogin::LogOut() {
    State().calls.push_back({"LogOut", {}});
    State().currentToken.clear();
}

std::string SocialLogin::CurrentAccessToken() {
    return State().currentToken;
}

const std::vector<SocialLogin::Call>& SocialLogin::Calls() {
    return State().calls;
}

void SocialLogin::Reset() {
    // Carried over the reset: if it were lost, the next Queue would add Deliver to the same host a
    // second time.
    Host* host = State().host;
    State() = LoginState{};
    State().host = host;  // its pump stays hooked into that host's frame
}

}  // namespace host
