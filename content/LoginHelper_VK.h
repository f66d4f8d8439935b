#pragma once
// VK sign-in: declared with its application settings and its token answer, not built yet. Every
// operation throws std::logic_error.
#include <string>
#include <tuple>

#include "content/ILoginHelper.h"
#include "host/core/Task.h"
#include "host/formats/Json.h"

class LoginHelper_VK : public ILoginHelper {
public:
    // The VK application's settings, filled from configuration; none has a value built in.
    static inline std::string CLIENT_ID;
    static inline std::string CLIENT_SECRET;
    static inline std::string REDIRECT_URI;

    struct VKResponse {
        std::string access_token;
        int expires_in = 0;
        int user_id = 0;
        std::string error;
        std::string error_description;

        static constexpr auto Fields() {
            using host::json::Field;
            return std::make_tuple(Field("access_token", &VKResponse::access_token),
                                   Field("expires_in", &VKResponse::expires_in),
                                   Field("user_id", &VKResponse::user_id), Field("error", &VKResponse::error),
                                   Field("error_description", &VKResponse::error_description));
        }
    };

    void Login(TokenCallback callback) override;
    void LogOut(std::function<void()> callback) override;
    // Would trade an authorisation code for a token; throws at the call.
    host::Task ReceiveToken(std::string code, TokenCallback callback);
};
