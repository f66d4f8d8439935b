/*
 * Turns visitor actions into web API requests and keeps the token, user record and signed-in flag
 * that come out of them. Mail sign-in, registration and profile update each fill an AccountCall
 * and start AccountRequest as a task; the Facebook path first waits for a token and then joins the
 * same coroutine through SocialLogin. An accepted answer leads on to DownloadUserProfile, and only
 * a readable record replaces the shared state. The readers work from that record, while the
 * per-user operations check the flag and pass the token to the content store. Sharing builds web
 * links and needs no sign-in.
 */
#include "content/ProfileController.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <numeric>
#include <utility>

#include "content/Constants.h"
#include "content/DataManager.h"
#include "content/LocalizationText.h"
#include "content/LoginHelper_Facebook.h"
#include "content/SharingHelper.h"
#include "content/WebHelper.h"
#include "host/core/Log.h"
#include "host/scene/ComponentRegistry.h"

namespace {

using Body = nlohmann::ordered_json;

// Compact UTF-8; a text that is not valid UTF-8 goes out with U+FFFD instead of failing the request.
std::string Compact(const Body& body) {
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An empty callback is allowed: ReloadProfile passes nullptr, and calling an empty std::function
// would throw.
void Fail(const FailureCallback& failure, int64_t code, const std::string& message) {
    if (failure) failure(code, message);
}

// The account body has a single name key, so both parts are joined. The space is added even when a
// part is empty: "Ann" with an empty surname gives "Ann ".
std::string FullName(const std::string& firstName, const std::string& surname) {
    return firstName + " " + surname;
}

// The token of an accepted sign-in: the text under "token", empty when absent; nothing when the
// answer is no JSON object.
std::optional<std::string> TokenOf(const std::string& answer) {
    auto tree = host::json::Parse(answer);
    if (!tree || !tree->is_object()) return std::nullopt;
    auto found = tree->find("token");
    if (found == tree->end()) return std::string();
    return host::json::TextOf(*found).value_or(std::string());
}

// The member pointer says which field holds the id, so quiz and search results share one loop.
// With entries (7, 3) and (7, 5), id 7 gives 3, the first match; -1 stays distinct from a real
// result of 0.
template <class Result>
int FirstResult(const std::vector<Result>& results, int Result::*idField, int id) {
    for (const auto& result : results)
        if (result.*idField == id) return result.correctAnswers;
    return -1;
}

}  // namespace

void ProfileController::OnCreated() {
    // A second controller destroys its own object and leaves the first one, with its sign-in
    // state, in place.
    if (instance && instance.Get() != this) {
        host::Destroy(&GetObject());
        return;
    }
    instance = this;
}

std::string ProfileController::ApiUrl() {
    // The store derives its API address from the same setting; it may not exist yet at start-up.
    if (DataManager::instance) return DataManager::instance->ApiUrl();
    // Callers append paths such as "login" directly, so the result has to end in a slash.
    return Constants::APP_URL() + "api/";
}

// Looked up anew for each operation rather than kept in a member, so a store that appears or goes
// away later is noticed.
DataManager* ProfileController::Store(const char* operation) {
    DataManager* store = DataManager::instance.Get();
    if (!store) host::log::Warning(std::string("No content store for ") + operation);
    return store;
}

// ---- Account requests ----

void ProfileController::StartAccountTask(host::Task task) {
    // Stopping has to come first: the other way round, the new task would be stopped along with
    // the old ones.
    StopAllTasks();
    StartTask(std::move(task));
}

void ProfileController::LogInMail(std::string email, std::string password, SuccessCallback successCallback,
                                  FailureCallback failureCallback) {
    Body body;
    body["email"] = std::move(email);
    body["password"] = std::move(password);
    // The fields not named here keep their defaults: 200 is the accepted status, no Authorization
    // header goes out, and the answer must bring a new token.
    AccountCall call{.method = host::HttpMethod::Post, .path = "login", .body = Compact(body)};
    StartAccountTask(AccountRequest(std::move(call), std::move(successCallback), std::move(failureCallback)));
}

void ProfileController::Register(std::string firstName, std::string surname, std::string email,
                                 std::string password, std::string password_confirm, std::string photo,
                                 SuccessCallback successCallback, FailureCallback failureCallback) {
    Body body;
    body["email"] = std::move(email);
    body["name"] = FullName(firstName, surname);
    body["password"] = std::move(password);
    // The repeated password travels beside the first one; the two are not compared here.
    body["password_confirmation"] = std::move(password_confirm);
    // Without a picture the key is left out altogether instead of being sent as an empty text.
    if (!photo.empty()) body["photo"] = std::move(photo);
    AccountCall call{.method = host::HttpMethod::Post, .path = "register", .body = Compact(body)};
    StartAccountTask(AccountRequest(std::move(call), std::move(successCallback), std::move(failureCallback)));
}

void ProfileController::UpdateProfile(std::string firstName, std::string surname, std::string email,
                                      std::string oldPassword, std::string password,
                                      std::string password_confirm, std::string photo,
                                      SuccessCallback successCallback, FailureCallback failureCallback) {
    Body body;
    body["email"] = std::move(email);
    body["name"] = FullName(firstName, surname);
    // Unlike the two new-password fields below, the old password is sent even when it is empty.
    body["old_password"] = std::move(oldPassword);
    if (!password.empty()) body["password"] = std::move(password);
    if (!password_confirm.empty()) body["password_confirmation"] = std::move(password_confirm);
    if (!photo.empty()) body["photo"] = std::move(photo);
    // Only 201 counts as accepted here, so a 200 would take the failure path. The answer is not
    // searched for a token; the kept one goes on to fetch the changed record. Success ends in the
    // same handler as a sign-in and so also sets the signed-in flag.
    AccountCall call{.method = host::HttpMethod::Put,
                     .path = "user",
                     .body = Compact(body),
                     .sendsToken = true,
                     .successCode = 201,
                     .answerCarriesToken = false};
    StartAccountTask(AccountRequest(std::move(call), std::move(successCallback), std::move(failureCallback)));
}

void ProfileController::FacebookLogin(SuccessCallback successCallback, FailureCallback failureCallback) {
    // Running requests are stopped before the helper opens, so none of them can complete a sign-in
    // while the visitor is busy with Facebook.
    StopAllTasks();
    // The token arrives later through a helper callback and not in an awaited task, so the
    // callbacks have to wait in members.
    this->successCallback = std::move(successCallback);
    this->failureCallback = std::move(failureCallback);
    auto helper = LoginHelper_Facebook::Create();
    // The Ref is tested when the token arrives: if the controller is gone by then, the token is
    // dropped.
    helper->Login([self = host::Ref<ProfileController>(this)](const std::string& token) {
        if (self) self->RecieveFacebookToken(token);
    });
}

// The callbacks are copied out of the members, so each exchange holds its own pair even if a later
// Facebook sign-in overwrites the members.
void ProfileController::RecieveFacebookToken(const std::string& token) {
    // Runs beside whatever else is running: only a new account request abandons the others.
    StartTask(SocialLogin("facebook", token, successCallback, failureCallback));
}

// The provider becomes the last part of the path: "facebook" gives "social/facebook". With
// httpErrorAsTransport set, an HTTP error status is reported as code 0 with the request's own
// error text, not with the server's message.
host::Task ProfileController::SocialLogin(std::string provider, std::string token,
                                          SuccessCallback successCallback, FailureCallback failureCallback) {
    Body body;
    body["token"] = std::move(token);
    AccountCall call{.method = host::HttpMethod::Post,
                     .path = "social/" + provider,
                     .body = Compact(body),
                     .httpErrorAsTransport = true};
    // Made before it is awaited: g++ 12 mishandles temporaries inside a co_await expression.
    host::Task exchange =
        AccountRequest(std::move(call), std::move(successCallback), std::move(failureCallback));
    co_await exchange;
}

// Everything is taken by value because the coroutine goes on long after its caller has returned;
// references to the caller's variables would dangle after the first suspension.
host::Task ProfileController::AccountRequest(AccountCall call, SuccessCallback successCallback,
                                             FailureCallback failureCallback) {
    auto request = host::HttpRequest::Create(call.method, ApiUrl() + call.path);
    request->SetTimeout(TIMEOUT_TIME);
    request->SetBody(std::move(call.body));
    request->AddHeader("Content-Type", "application/json");
    request->AddHeader("Accept", "application/json");
    if (call.sendsToken) request->AddHeader("Authorization", "Bearer " + accessToken);
    request->Send();
    co_await host::WhenDone(request);

    const int64_t status = request->Status();
    // The flag decides how an HTTP error such as 404 is told. With it, the caller gets code 0 and
    // the request's error text; without it, the check below reports 404 and the text taken from
    // the body.
    if (request->IsNetworkError() || (call.httpErrorAsTransport && request->IsHttpError())) {
        const std::string error = request->Error();
        host::log::Info(error);
        Fail(failureCallback, 0, error);
        co_return;
    }
    // The match is exact: another 2xx status than the expected one is a failure too.
    if (status != call.successCode) {
        Fail(failureCallback, status, GetFailureMessage(request->Text()));
        co_return;
    }

    // Starts as the kept token, which is what a profile update continues with, since its answer
    // carries none.
    std::string token = accessToken;
    if (call.answerCarriesToken) {
        // Both failures below hand over the accepted status, so a failure callback can receive
        // 200. The code alone does not tell success from failure.
        auto answered = TokenOf(request->Text());
        if (!answered) {
            // Accepted, but unreadable: the panel still has to hear that it failed.
            Fail(failureCallback, status, PARSE_ERROR_MESSAGE);
            co_return;
        }
        // It goes out as a header: one that could write further headers is never kept.
        if (!host::HttpRequest::IsHeaderSafe(*answered)) {
            Fail(failureCallback, status, UNUSABLE_TOKEN_MESSAGE);
            co_return;
        }
        token = std::move(*answered);
    }
    // The answer has been used up, so the request is released before the second exchange is
    // awaited.
    request.reset();

    // Runs only once the record has been read. Token, record and flag change together without a
    // suspension between them, and the callback comes last so that it already sees the new state.
    RecordHandler signIn = [this, token, successCallback](DBUserProfile user) {
        accessToken = token;
        // A new object is stored instead of altering the old one, so whoever still holds the
        // earlier record from LoggedInUser keeps it unchanged.
        loggedInUser = std::make_shared<const DBUserProfile>(std::move(user));
        isLoggedIn = true;
        if (successCallback) successCallback();
    };
    // Passing the failure callback on lets a failed download report in place of the sign-in, with
    // the earlier state untouched.
    host::Task download = DownloadUserProfile(token, std::move(signIn), failureCallback);
    co_await download;
}

// The token is a parameter because during a sign-in the new one is not yet in accessToken.
host::Task ProfileController::DownloadUserProfile(std::string token, RecordHandler recordHandler,
                                                  FailureCallback failureHandler) {
    int64_t code = 0;
    std::string body;
    // The callback writes to locals by reference. They live in this coroutine's frame, which stays
    // suspended until the download ends, so the await must not be dropped.
    host::Task download = WebHelper::DownloadData(
        ApiUrl() + "user",
        [&code, &body](int64_t answerCode, const std::string& text) {
            code = answerCode;
            body = text;
        },
        std::move(token));
    co_await download;

    if (code != WebHelper::SUCCESS_CODE) {
        Fail(failureHandler, code, GetFailureMessage(body));
        co_return;
    }
    UserContainer container;
    if (!host::json::Read(body, container)) {
        Fail(failureHandler, code, PARSE_ERROR_MESSAGE);
        co_return;
    }
    if (recordHandler) recordHandler(std::move(container.user));
}

host::Task ProfileController::ReloadProfile() {
    if (!isLoggedIn) co_return;
    host::Ref<ProfileController> self(this);
    // A copy to compare with when the answer arrives. If the reload began with token A and a
    // sign-in has since stored B, A's record is discarded. LogOut does not change the token, so
    // the record is still replaced then, but the flag stays cleared.
    std::string token = accessToken;
    RecordHandler replace = [self, token](DBUserProfile user) {
        // A sign-in that ended meanwhile owns the record now.
        if (!self || self->accessToken != token) return;
        self->loggedInUser = std::make_shared<const DBUserProfile>(std::move(user));
    };
    // No failure handler: a failed reload passes silently.
    host::Task download = DownloadUserProfile(token, std::move(replace), nullptr);
    co_await download;
}

host::Task ProfileController::AddComment(std::string commentText, int exhibitId) {
    if (!isLoggedIn) co_return;
    DataManager* store = Store("AddComment");
    if (!store) co_return;
    host::Task post = store->AddComment(accessToken, std::move(commentText), exhibitId);
    co_await post;
}

// ---- Failure message ----

std::string ProfileController::GetFailureMessage(const std::string& messageData) {
    // For example, message "Invalid" with errors password ["Too short"] and email ["Taken", "Bad"]
    // gives "Invalid", "Taken" and "Too short" on three lines: the order is that of the field list
    // below, not of the answer, and only each field's first error is used.
    auto tree = host::json::Parse(messageData);
    // An array passes this check but has no keys to look up, so it ends as an empty message. A
    // bare number or text counts as unreadable.
    if (!tree || !(tree->is_object() || tree->is_array())) return PARSE_ERROR_MESSAGE;

    std::string message;
    if (tree->is_object()) {
        auto found = tree->find("message");
        if (found != tree->end()) message = host::json::TextOf(*found).value_or(std::string());
    }

    // Points into tree, so it is valid only while tree lives.
    const nlohmann::json* errors = nullptr;
    if (tree->is_object()) {
        auto found = tree->find("errors");
        if (found != tree->end()) errors = &*found;
    }
    if (!errors) return message;
    // An explicit null also ends here and discards a message already found, whereas a missing
    // "errors" key keeps it.
    if (!errors->is_object() && !errors->is_array()) return PARSE_ERROR_MESSAGE;
    if (!errors->is_object()) return message;  // a list has no fields to look up

    for (const char* field : {"name", "email", "password"}) {
        auto found = errors->find(field);
        if (found == errors->end() || found->is_null()) continue;
        // A missing, null or empty entry is skipped, but one of the wrong shape makes the whole
        // answer unreadable and drops the lines gathered so far.
        if (!found->is_array()) return PARSE_ERROR_MESSAGE;
        if (found->empty()) continue;
        const auto& first = found->front();
        if (first.is_null()) continue;
        auto text = host::json::TextOf(first);
        if (!text) return PARSE_ERROR_MESSAGE;
        if (text->empty()) continue;
        // The break goes before each error, so without a general message the text begins with an
        // empty line.
        message += '\n';
        message += *text;
    }
    return message;
}

// ---- Readers ----

std::string ProfileController::GetProfileName() const {
    // Looks at the record and not at the flag, so the name is still given after LogOut; the same
    // holds for the other readers up to GetAchievements.
    return loggedInUser ? loggedInUser->name : std::string();
}
std::string ProfileController::GetEmail() const {
    return loggedInUser ? loggedInUser->email : std::string();
}
std::string ProfileController::GetPicUrl() const {
    return loggedInUser ? loggedInUser->profilePicUrl : std::string();
}

int ProfileController::GetAchievementPoints() const {
    if (!loggedInUser) return 0;
    // The server's values may add up beyond an int: summed wide, then held to the field's range.
    const auto& achievements = loggedInUser->completedAchievements;
    // The int64_t start value sets the type of the sum; a plain 0 would add in int. Points of
    // 2000000000 and 1000000000 give 3000000000, which is then held to 2147483647.
    int64_t sum = std::accumulate(achievements.begin(), achievements.end(), int64_t{0},
                                  [](int64_t total, const Achievement& a) { return total + a.points; });
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Nothing means no record, while an empty list means a record without saved exhibits. The caller
// gets a copy.
std::optional<std::vector<int>> ProfileController::GetSavedExhibits() const {
    if (!loggedInUser) return std::nullopt;
    return loggedInUser->savedExhibitsIds;
}
std::optional<std::vector<int>> ProfileController::GetSavedMaterials() const {
    if (!loggedInUser) return std::nullopt;
    return loggedInUser->savedMaterialsIds;
}
std::optional<std::vector<Achievement>> ProfileController::GetAchievements() const {
    if (!loggedInUser) return std::nullopt;
    return loggedInUser->completedAchievements;
}

// Unlike the readers above, this one also needs the flag: after LogOut it gives -1 although the
// record is still there.
int ProfileController::GetQuizResult(int id) const {
    if (!isLoggedIn || !loggedInUser) return -1;
    return FirstResult(loggedInUser->quizResults, &QuizResults::quizId, id);
}
int ProfileController::GetItemSearchResult(int id) const {
    if (!isLoggedIn || !loggedInUser) return -1;
    return FirstResult(loggedInUser->searchResults, &SearchResults::searchId, id);
}

// ---- Per-user operations ----

void ProfileController::CompleteAchievement(Achievement completedAchievement) {
    // The flag is tested before the store is asked for, so a signed-out call does not log a
    // missing-store warning. The operations below keep the same order.
    if (!isLoggedIn) return;
    if (auto* store = Store("CompleteAchievement"))
        store->CompleteAchievement(accessToken, std::move(completedAchievement));
}
void ProfileController::RateTour(int tourId, int score) {
    if (!isLoggedIn) return;
    if (auto* store = Store("RateTour")) store->RateTour(accessToken, tourId, score);
}
void ProfileController::RateQuiz(int quizId, int score) {
    if (!isLoggedIn) return;
    if (auto* store = Store("RateQuiz")) store->RateQuiz(accessToken, quizId, score);
}
void ProfileController::RateItemSearch(int searchId, int score) {
    if (!isLoggedIn) return;
    if (auto* store = Store("RateItemSearch")) store->RateItemSearch(accessToken, searchId, score);
}
// The record held here is not altered, so GetQuizResult reports the new result only after a
// download has replaced the record.
void ProfileController::CompleteQuiz(int quizId, int correctAnswers) {
    if (!isLoggedIn) return;
    if (auto* store = Store("CompleteQuiz")) store->CompleteQuiz(accessToken, quizId, correctAnswers);
}
void ProfileController::CompleteItemSearch(int searchId, int correctAnswers) {
    if (!isLoggedIn) return;
    if (auto* store = Store("CompleteItemSearch"))
        store->CompleteItemSearch(accessToken, searchId, correctAnswers);
}
void ProfileController::SaveExhibit(int exhibitId) {
    if (!isLoggedIn) return;
    if (auto* store = Store("SaveExhibit")) store->SaveExhibit(accessToken, exhibitId);
}

// ---- Sharing ----

std::string ProfileController::LanguageLink() {
    // A link given to others never carries the user information of the server's address.
    return host::WithoutUserInfo(Constants::APP_URL()) + LocalizationText::GetLanguage();
}

// With language "en", an exhibit numbered 12 gives a link ending in
// "en/library-catalog/artifacts/12".
void ProfileController::ShareItem(std::shared_ptr<DBBaseItem> item) {
    if (!item) {
        host::log::Warning("ShareItem: no catalogue entry to share");
        return;
    }
    std::string link = LanguageLink() + "/library-catalog/";
    switch (item->itemTypeId) {
        case ItemType::Exhibit:
            link += "artifacts/";
            break;
        case ItemType::Image:
        case ItemType::Video:
        case ItemType::Album:
            link += "media/";
            // Only the save depends on the sign-in; the link is shared either way, even when there
            // is no store.
            if (isLoggedIn)
                if (auto* store = Store("ShareMedia")) store->ShareMedia(accessToken, item->id);
            break;
        // Other kinds get no folder: a book numbered 5 ends in "/library-catalog/5".
        default:
            break;
    }
    link += std::to_string(item->id);
    SharingHelper::ShareLinkToFacebook(link);
}

// The parameter has no name because the link leads to the site in the current language and not to
// the tour itself, so a null tour makes no difference.
void ProfileController::ShareTour(std::shared_ptr<DBTour>) {
    SharingHelper::ShareLinkToFacebook(LanguageLink());
}
void ProfileController::ShateQuiz() {
    SharingHelper::ShareLinkToFacebook(LanguageLink());
}
void ProfileController::ShateItemSearch() {
    SharingHelper::ShareLinkToFacebook(LanguageLink());
}
void ProfileController::ShareMinigame() {
    SharingHelper::ShareLinkToFacebook(LanguageLink());
}
// The link goes out as given, without the language address the other shares start from.
void ProfileController::ShareLink(std::string link) {
    SharingHelper::ShareLinkToFacebook(link);
}

HOST_COMPONENT(ProfileController);
