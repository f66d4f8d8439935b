/*
 * Carries a sign-in from Login through optional SDK initialisation and the login dialog to
 * HandleResult, which passes the token on. A failed, cancelled or empty result is only logged, so
 * the caller's callback does not run.
 */
#include "content/LoginHelper_Facebook.h"

#include <utility>

#include "host/core/Log.h"

std::shared_ptr<LoginHelper_Facebook> LoginHelper_Facebook::Create() {
    // The private constructor is out of reach for std::make_shared. The object must be owned by a
    // shared_ptr, because shared_from_this is used later.
    return std::shared_ptr<LoginHelper_Facebook>(new LoginHelper_Facebook());
}

void LoginHelper_Facebook::Login(TokenCallback callback) {
    // A second Login before the result replaces the earlier callback.
    signInCallBack_tokenOnly = std::move(callback);
    CheckInitialization();
}

void LoginHelper_Facebook::LogOut(std::function<void()> callback) {
    host::SocialLogin::LogOut();
    if (callback) callback();
}

void LoginHelper_Facebook::CheckInitialization() {
    if (host::SocialLogin::IsInitialized()) {
        CallFBLogin();
    } else {
        Init([self = shared_from_this()] { self->CallFBLogin(); });
    }
}

void LoginHelper_Facebook::Init(std::function<void()> actionAfterInit) {
    host::SocialLogin::Init(std::move(actionAfterInit));
}

void LoginHelper_Facebook::CallFBLogin() {
    host::SocialLogin::LogInWithReadPermissions(
        {"public_profile", "email", "user_friends"},
        [self = shared_from_this()](const host::SocialLoginResult* result) { self->HandleResult(result); });
}

void LoginHelper_Facebook::HandleResult(const host::SocialLoginResult* result) {
    if (!result) {
        host::log::Info("Null Response\n");
        return;
    }
    if (!result->error.empty()) {
        host::log::Info("Error - Check log for details");
        host::log::Info("Error Response:\n" + result->error);
        return;
    }
    if (result->cancelled) {
        // The raw result is left out: it is the SDK's whole answer.
        host::log::Info("Cancelled - Check log for details");
        host::log::Info("Cancelled Response:\n");
        return;
    }
    if (result->rawResult.empty()) {
        host::log::Info("Empty Response\n");
        return;
    }
    host::log::Info("Success - Check log for details");
    if (signInCallBack_tokenOnly) {
        // The member is emptied before the call, so the callback runs once and may itself start a
        // new Login without its callback being wiped.
        auto callback = std::exchange(signInCallBack_tokenOnly, nullptr);
        callback(host::SocialLogin::CurrentAccessToken());
    }
}
