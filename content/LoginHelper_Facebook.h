#pragma once
// Facebook sign-in over the phone's login SDK: initialise it when needed, open the login dialog
// with read permissions, and hand the access token of a successful login to the token callback.
// A new helper serves each sign-in; the SDK's pending handlers keep it alive until they have run.
#include <memory>

#include "content/ILoginHelper.h"
#include "host/platform/SocialLogin.h"

class LoginHelper_Facebook : public ILoginHelper, public std::enable_shared_from_this<LoginHelper_Facebook> {
public:
    static std::shared_ptr<LoginHelper_Facebook> Create();

    // Pending from Login until the first successful result.
    TokenCallback signInCallBack_tokenOnly;

    void Login(TokenCallback callback) override;
    void LogOut(std::function<void()> callback) override;

    // Logs in at once when the SDK is initialised, otherwise initialises it first.
    void CheckInitialization();
    void Init(std::function<void()> actionAfterInit);
    void CallFBLogin();
    // Neither the raw result nor the access token is ever logged.
    void HandleResult(const host::SocialLoginResult* result);

private:
    LoginHelper_Facebook() = default;
};
