#pragma once
// Stand-in for the phone's social login SDK. It has no dialog: what the login "dialog" answers is
// chosen beforehand (a token, a cancel or an error), and every call it gets is recorded.
//
//   host::SocialLogin::AnswerToken(token);        // tests and the player decide the outcome
//   host::SocialLogin::Init([] { ... });          // completion arrives in a later frame
//   host::SocialLogin::LogInWithReadPermissions({"email"}, [](const host::SocialLoginResult* r) { ... });
//
// Handlers run on the main thread in the frame step after the call (in the host's pump phase), as
// the SDK's own callbacks would; pending ones are dropped when the host goes away.
#include <functional>
#include <string>
#include <vector>

namespace host {

struct SocialLoginResult {
    std::string error;  // empty when the login did not fail
    bool cancelled = false;
    std::string rawResult;  // the SDK's whole answer; carries the access token on success
};

class SocialLogin {
public:
    enum class Answer { Token, Cancel, Error, NoResult, EmptyResult };

    struct Call {
        std::string operation;  // "Init", "LogInWithReadPermissions" or "LogOut"
        std::vector<std::string> permissions;
    };

    using InitHandler = std::function<void()>;
    // Null when the SDK produced no result at all.
    using ResultHandler = std::function<void(const SocialLoginResult*)>;

    // What every later login answers. The default is a cancel: no visitor is there to accept.
    static void AnswerToken(std::string accessToken);
    static void AnswerCancel();
    static void AnswerError(std::string errorText);
    static void AnswerNoResult();
    static void AnswerEmptyResult();
    static Answer CurrentAnswer();

    static bool IsInitialized();
    static void Init(InitHandler onInitComplete);
    static void LogInWithReadPermissions(std::vector<std::string> permissions, ResultHandler onResult);
    static void LogOut();
    // The token of the signed-in account, empty when there is none.
    static std::string CurrentAccessToken();

    static const std::vector<Call>& Calls();
    // Back to a fresh process: not initialised, answering a cancel, nothing recorded or pending.
    static void Reset();
};

}  // namespace host
