#pragma once
// The provider side of a social sign-in: the provider signs the visitor in on the phone and yields
// its access token, which the account controller exchanges for the API's own token.
#include <functional>
#include <string>

class ILoginHelper {
public:
    using TokenCallback = std::function<void(const std::string& token)>;

    virtual ~ILoginHelper() = default;

    // Starts the provider's sign-in; `callback` gets the provider's access token, at most once and
    // only on success.
    virtual void Login(TokenCallback callback) = 0;
    // Ends the provider's sign-in; `callback` (may be empty) runs afterwards.
    virtual void LogOut(std::function<void()> callback) = 0;
};
