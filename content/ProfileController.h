#pragma once
// The visitor's account: sign-in state for the life of the process (memory only), the account
// requests against the web API, and the one gate through which every per-user operation reaches the
// content store with the visitor's bearer token. Sharing lives here too, since the save that goes
// with it needs the token and the gate.
//
// A new token counts only once the user record it fetched has arrived: until then the previous
// token, record and flag stay, so a post never carries one visitor's token while another's record
// is shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "content/IDataLoader.h"
#include "content/Records.h"
#include "host/core/Object.h"
#include "host/core/Task.h"
#include "host/formats/Json.h"
#include "host/net/HttpClient.h"

class DataManager;

class ProfileController : public host::Behaviour {
public:
    using SuccessCallback = std::function<void()>;
    // FailureCallback (IDataLoader.h): a 64-bit code, 0 when no answer came, and a message.

    // The envelope of the user-record answer.
    struct UserContainer {
        DBUserProfile user;

        static constexpr auto Fields() {
            return std::make_tuple(host::json::Field("user", &UserContainer::user));
        }
    };

    static inline host::Ref<ProfileController> instance;
    // Seconds for the sign-in, registration, profile update and social token exchange.
    static constexpr int TIMEOUT_TIME = 10;
    static constexpr const char* PARSE_ERROR_MESSAGE = "Error parsing the message";
    // An accepted sign-in whose token cannot go out as a header.
    static constexpr const char* UNUSABLE_TOKEN_MESSAGE =
        "The server sent a sign-in token that cannot be used";

    void OnCreated() override;

    // Account requests. Each first abandons the account request still running (its callbacks never
    // fire), then reports through exactly one of its own callbacks, a frame or more later.
    void LogInMail(std::string email, std::string password, SuccessCallback successCallback,
                   FailureCallback failureCallback);
    // `photo`: a picture as a data URL, or empty for none.
    void Register(std::string firstName, std::string surname, std::string email, std::string password,
                  std::string password_confirm, std::string photo, SuccessCallback successCallback,
                  FailureCallback failureCallback);
    // Empty `password`, `password_confirm` or `photo` leaves that one unchanged. Sent with the kept
    // token whether or not the visitor is signed in.
    void UpdateProfile(std::string firstName, std::string surname, std::string email, std::string oldPassword,
                       std::string password, std::string password_confirm, std::string photo,
                       SuccessCallback successCallback, FailureCallback failureCallback);
    // Facebook sign-in, then the exchange of its token at the API. When the Facebook side fails or
    // is cancelled, neither callback fires (the outcome is only logged).
    void FacebookLogin(SuccessCallback successCallback, FailureCallback failureCallback);

    // Frame tasks for the caller to await inside its own task; both end at once while signed out.
    // Downloads the user record again; a failure keeps the record as it was.
    host::Task ReloadProfile();
    // Ends when the post has been answered, whatever the answer.
    host::Task AddComment(std::string commentText, int exhibitId);

    // Readers.
    bool IsLoggedin() const { return isLoggedIn; }
    // None before the first successful download; kept after LogOut.
    std::shared_ptr<const DBUserProfile> LoggedInUser() const { return loggedInUser; }
    // Empty texts and 0 when there is no user record.
    std::string GetProfileName() const;
    std::string GetEmail() const;
    std::string GetPicUrl() const;
    int GetAchievementPoints() const;  // held to the range of an int, however large the points
    // None when there is no user record.
    std::optional<std::vector<int>> GetSavedExhibits() const;
    std::optional<std::vector<int>> GetSavedMaterials() const;
    std::optional<std::vector<Achievement>> GetAchievements() const;
    // -1 while signed out or when the record holds no result for that id; else the first one stored.
    int GetQuizResult(int id) const;
    int GetItemSearchResult(int id) const;

    // Clears the flag only: token and record stay, and the provider sign-in is not undone.
    void LogOut() { isLoggedIn = false; }

    // Per-user operations: silently dropped while signed out; otherwise started on the content
    // store with the visitor's token and forgotten.
    void CompleteAchievement(Achievement completedAchievement);
    void RateTour(int tourId, int score);
    void RateQuiz(int quizId, int score);
    void RateItemSearch(int searchId, int score);
    void CompleteQuiz(int quizId, int correctAnswers);
    void CompleteItemSearch(int searchId, int correctAnswers);
    void SaveExhibit(int exhibitId);

    // Sharing: a link to the content web site handed to the share sheet; nothing reports back.
    // Sharing a picture, video or album first saves it to a signed-in visitor's materials.
    void ShareItem(std::shared_ptr<DBBaseItem> item);
    void ShareTour(std::shared_ptr<DBTour> tour);
    void ShateQuiz();
    void ShateItemSearch();
    void ShareMinigame();
    void ShareLink(std::string link);

    // The server's message of a failed account request, with the first error of "name", "email"
    // and "password" each on a line of its own; PARSE_ERROR_MESSAGE when the body cannot be read.
    static std::string GetFailureMessage(const std::string& messageData);

    static void ResetClassState() { instance.Reset(); }

private:
    // One account request and, once accepted, the user-record download that completes it.
    struct AccountCall {
        host::HttpMethod method = host::HttpMethod::Post;
        std::string path;
        std::string body;
        bool sendsToken = false;  // "Authorization" with the kept token
        int64_t successCode = 200;
        bool answerCarriesToken = true;  // the accepted answer holds the new token under "token"
        bool httpErrorAsTransport = false;
    };
    using RecordHandler = std::function<void(DBUserProfile)>;

    host::Task AccountRequest(AccountCall call, SuccessCallback successCallback,
                              FailureCallback failureCallback);
    static host::Task DownloadUserProfile(std::string token, RecordHandler recordHandler,
                                          FailureCallback failureHandler);
    host::Task SocialLogin(std::string provider, std::string token, SuccessCallback successCallback,
                           FailureCallback failureCallback);
    void RecieveFacebookToken(const std::string& token);
    void StartAccountTask(host::Task task);
    // The content store, or nothing with a warning.
    static DataManager* Store(const char* operation);
    static std::string ApiUrl();
    static std::string LanguageLink();

    bool isLoggedIn = false;
    std::string accessToken;
    std::shared_ptr<const DBUserProfile> loggedInUser;
    // Of the latest Facebook sign-in; its token exchange reports to them.
    SuccessCallback successCallback;
    FailureCallback failureCallback;
};
