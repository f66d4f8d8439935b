#pragma once
// What a provider's sign-in yields, in a provider-neutral shape. Declared for the providers to come;
// the Facebook sign-in hands its token on directly.
#include <cstdint>
#include <string>
#include <utility>

enum class SocialPlatform : int32_t { Facebook = 0, VK = 1, Instagram = 2, Twitter = 3 };

class SocialUserData {
public:
    SocialUserData() = default;
    SocialUserData(std::string userId, std::string token)
        : userId(std::move(userId)), token(std::move(token)) {}

    const std::string& userID() const { return userId; }
    const std::string& Token() const { return token; }

private:
    std::string userId;
    std::string token;
};

class SocialResponse {
public:
    SocialResponse() = default;
    SocialResponse(std::string error, std::string userId, std::string token)
        : error(std::move(error)), userData(std::move(userId), std::move(token)) {}

    const std::string& Error() const { return error; }
    const SocialUserData& UserData() const { return userData; }

private:
    std::string error;
    SocialUserData userData;
};
