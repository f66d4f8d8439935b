// The account controller against a loopback content API: what each account request sends, how
// its answers become callbacks and state, and the sign-in gate.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "content/ProfileController.h"
#include "host/net/HttpClient.h"
#include "tests/content/AccountFixture.h"

namespace accounts {
namespace {

// Tests compare this list as a whole with what SentHeaders returns, so a missing, additional or
// reordered header fails them.
const Headers JSON_HEADERS = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};

// Takes the list by value, so appending leaves JSON_HEADERS as it is. An empty token still yields
// a header, "Bearer " with its trailing space.
Headers WithBearer(Headers headers, const std::string& token) {
    headers.emplace_back("Authorization", "Bearer " + token);
    return headers;
}

// Runs each account call on a fresh controller and expects exactly two requests: the call itself,
// then the download of the visitor's record. The success callback must arrive once, with both
// requests already made.
TEST_F(AccountTest, EachAccountRequestSendsItsBodyAndHeadersThenFetchesTheRecord) {
    // `call` takes the controller as a parameter because the loop replaces it after each case; a
    // captured pointer would go stale.
    struct Case {
        const char* name;
        std::function<void(ProfileController&, Outcome&)> call;
        std::string method, path, body;
        Headers headers;
        int successStatus;
        std::string recordToken;  // what the record download carries
    };
    auto success = [this](Outcome& o) { return Success(o); };
    auto failure = [this](Outcome& o) { return Failure(o); };
    const std::vector<Case> cases = {
        {"e-mail sign-in",
         [&](ProfileController& c, Outcome& o) {
             // The password contains a quote and a backslash, so the expected body shows both
             // escaped: p"w\1 is sent as p\"w\\1.
             c.LogInMail("ann@example.org", "p\"w\\1", success(o), failure(o));
         },
         "POST", "/api/login", R"({"email":"ann@example.org","password":"p\"w\\1"})", JSON_HEADERS, 200,
         "tok-new"},
        {"registration with a photo",
         [&](ProfileController& c, Outcome& o) {
             // First name and surname are joined by a space into one `name`. Bodies are compared
             // as text, so the alphabetical order of the keys matters too.
             c.Register("Ann", "Lee", "ann@example.org", "pw1", "pw2", "data:image/png;base64,AAAA",
                        success(o), failure(o));
         },
         "POST", "/api/register",
         R"({"email":"ann@example.org","name":"Ann Lee","password":"pw1","password_confirmation":"pw2",)"
         R"("photo":"data:image/png;base64,AAAA"})",
         JSON_HEADERS, 200, "tok-new"},
        {"registration without a photo or surname",
         [&](ProfileController& c, Outcome& o) {
             // An empty surname still leaves the joining space, giving "Ann ". An empty photo
             // drops its key, whereas empty e-mail and passwords are sent as empty strings.
             c.Register("Ann", "", "", "", "", "", success(o), failure(o));
         },
         "POST", "/api/register", R"({"email":"","name":"Ann ","password":"","password_confirmation":""})",
         JSON_HEADERS, 200, "tok-new"},
        {"profile update with new passwords and photo",
         [&](ProfileController& c, Outcome& o) {
             // An update counts as accepted with status 201, unlike the 200 of sign-in and
             // registration. This controller has never signed in, so its bearer token is empty.
             c.UpdateProfile("Ann", "van Lee", "ann@example.org", "old", "new", "new2", "data:x", success(o),
                             failure(o));
         },
         "PUT", "/api/user",
         R"({"email":"ann@example.org","name":"Ann van Lee","old_password":"old","password":"new",)"
         R"("password_confirmation":"new2","photo":"data:x"})",
         WithBearer(JSON_HEADERS, ""), 201, ""},
        {"profile update keeping password and photo",
         [&](ProfileController& c, Outcome& o) {
             // An empty new password leaves out both `password` and `password_confirmation`, and
             // an empty photo leaves out `photo`. The old password is sent regardless.
             c.UpdateProfile("Ann", "Lee", "ann@example.org", "old", "", "", "", success(o), failure(o));
         },
         "PUT", "/api/user", R"({"email":"ann@example.org","name":"Ann Lee","old_password":"old"})",
         WithBearer(JSON_HEADERS, ""), 201, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The update gets the same token in its answer as the other calls, yet its expected record
        // token is empty: an update does not take a token from the answer.
        api.Answer(c.method, c.path, {.status = c.successStatus, .body = R"({"token":"tok-new"})"});
        api.Answer("GET", "/api/user", {.status = 200, .body = ANN_RECORD});
        // The scripted API lives through the whole loop and keeps its request log, so positions
        // are counted from here.
        const size_t before = api.RequestCount();
        Outcome outcome;
        c.call(*controller, outcome);
        ASSERT_TRUE(Await(outcome));
        EXPECT_EQ(outcome.successes, 1) << outcome.message;

        auto requests = api.Requests();
        ASSERT_EQ(requests.size(), before + 2);
        const auto& sent = requests[before];
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.path, c.path);
        EXPECT_EQ(sent.body, c.body);
        EXPECT_EQ(SentHeaders(sent), c.headers);

        // The record is fetched with the token the answer carried; the update keeps the one it has.
        const auto& record = requests[before + 1];
        EXPECT_EQ(record.method, "GET");
        EXPECT_EQ(record.path, "/api/user");
        EXPECT_EQ(SentHeaders(record), (Headers{{"Authorization", "Bearer " + c.recordToken}}));
        EXPECT_EQ(record.body, "");

        // Later calls start from a fresh, never signed-in controller.
        host::Destroy(controllerObject);
        // The static instance has to be cleared before the next controller is added, because a
        // controller that finds another one registered removes itself.
        ProfileController::ResetClassState();
        StepFrames(1);
        controllerObject = host->CreateObject("ProfileController");
        controller = controllerObject->AddComponent<ProfileController>();
    }
}

// Signing out ends the session but keeps the token, and an update may still use it. The answer's
// body is deliberately no JSON, which shows that a 201 to an update is accepted on its status
// alone.
TEST_F(AccountTest, UpdateAfterSignInCarriesTheKeptToken) {
    SignIn("tok-ann", ANN_RECORD);
    controller->LogOut();
    api.Answer("PUT", "/api/user", {.status = 201, .body = "not read"});
    Outcome outcome;
    controller->UpdateProfile("Ann", "Lee", "ann@example.org", "old", "", "", "", Success(outcome),
                              Failure(outcome));
    ASSERT_TRUE(Await(outcome));

    // Accepted while signed out: the fresh record signs the visitor in again.
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_TRUE(controller->IsLoggedin());
    auto updates = RequestsTo("PUT", "/api/user");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].Header("Authorization"), "Bearer tok-ann");
    auto records = RequestsTo("GET", "/api/user");
    // One record download belongs to SignIn and one to the update, so index 1 is the one of
    // interest.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Header("Authorization"), "Bearer tok-ann");
}

// The message is the answer's `message` followed by one line per field error, taking the first
// entry of each field's list. Called directly on the class, it needs no request.
TEST_F(AccountTest, FailureMessageComposition) {
    // This text stands in when the body is not JSON, when its root is a plain value, or when
    // `errors` or a field in it has the wrong type. An array as root gives an empty text instead.
    const std::string PARSE = "Error parsing the message";
    // Field errors come in the fixed order name, email, password, whatever the order in the JSON:
    // p, e, n turns into "M\nn\ne\np". Empty texts, null entries, empty lists, null fields and
    // unknown fields add nothing, not even a line break. A null `errors`, however, is a parsing
    // error.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"message":"Invalid data","errors":{"email":["Taken","Too long"]}})", "Invalid data\nTaken"},
        {R"({"errors":{"password":["Too short"]}})", "\nToo short"},
        {R"({"message":"Only this"})", "Only this"},
        {R"({"message":"M","errors":{"password":["p"],"email":["e"],"name":["n"]}})", "M\nn\ne\np"},
        {R"({"message":"M","errors":{"name":[""],"email":["e"]}})", "M\ne"},
        {R"({"message":"M","errors":{"name":[null],"email":[],"password":null}})", "M"},
        {R"({"message":"M","errors":{"other":["x"]}})", "M"},
        {R"({"errors":{}})", ""},
        {R"({})", ""},
        {R"([1,2])", ""},
        {R"({"message":"M","errors":"oops"})", PARSE},
        {R"({"message":"M","errors":null})", PARSE},
        {R"({"message":"M","errors":{"email":"not a list"}})", PARSE},
        {"", PARSE},
        {"<html>Bad gateway</html>", PARSE},
        {R"("a text")", PARSE},
        {"42", PARSE},
        {"true", PARSE},
        {"null", PARSE},
    };
    for (const auto& [body, expected] : cases) {
        EXPECT_EQ(ProfileController::GetFailureMessage(body), expected) << body;
    }
}

// All cases share one signed-in session. Each rejected answer must report its HTTP status as the
// code and leave Ann's sign-in and record alone.
TEST_F(AccountTest, RejectedAnswersReachTheFailureCallbackAndChangeNothing) {
    SignIn("tok-ann", ANN_RECORD);
    struct Case {
        const char* name;
        std::string method, path;
        test::ScriptedAnswer answer;
        bool update;
        int64_t code;
        std::string message;
    };
    // The accepted status is matched exactly: 201 fails a sign-in and 200 fails an update. A
    // sign-in answered 200 with an unreadable body is also a failure, reported with code 200.
    const std::vector<Case> cases = {
        {"sign-in refused",
         "POST",
         "/api/login",
         {.status = 401, .body = R"({"message":"Wrong password","errors":{"password":["Check it"]}})"},
         false,
         401,
         "Wrong password\nCheck it"},
        {"sign-in with a server error page",
         "POST",
         "/api/login",
         {.status = 500, .body = "<html></html>", .contentType = "text/html"},
         false,
         500,
         "Error parsing the message"},
        {"sign-in answered 201",
         "POST",
         "/api/login",
         {.status = 201, .body = R"({"message":"Odd"})"},
         false,
         201,
         "Odd"},
        {"sign-in accepted with no JSON",
         "POST",
         "/api/login",
         {.status = 200, .body = "token=abc"},
         false,
         200,
         "Error parsing the message"},
        {"update answered 200",
         "PUT",
         "/api/user",
         {.status = 200, .body = R"({"message":"Not saved"})"},
         true,
         200,
         "Not saved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        api.Answer(c.method, c.path, c.answer);
        // Taken before the call, so that an equal count afterwards proves no record download
        // followed the rejection.
        const size_t recordFetches = RequestsTo("GET", "/api/user").size();
        Outcome outcome;
        if (c.update) {
            controller->UpdateProfile("Ben", "Ode", "ben@example.org", "old", "", "", "", Success(outcome),
                                      Failure(outcome));
        } else {
            controller->LogInMail("ben@example.org", "pw", Success(outcome), Failure(outcome));
        }
        ASSERT_TRUE(Await(outcome));
        EXPECT_EQ(outcome.failures, 1);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(RequestsTo("GET", "/api/user").size(), recordFetches);
        EXPECT_TRUE(controller->IsLoggedin());
        EXPECT_EQ(controller->GetProfileName(), "Ann Lee");
    }
    // Rejections by the server go to the callback only and are not logged. front() is evaluated
    // only if the expectation fails, that is when there is a line to show.
    EXPECT_TRUE(log->Lines().empty()) << log->Lines().front();
}

// Without an HTTP answer there is no status to report, so the code is 0 and the message is the
// transport's own. The same text is logged once at info level.
TEST_F(AccountTest, NoAnswerReportsTheTransportErrorWithCodeZero) {
    Constants::ConfigureAppUrl("http://127.0.0.1:1/");  // nothing listens on port 1

    Outcome outcome;
    controller->LogInMail("ann@example.org", "secret-pw", Success(outcome), Failure(outcome));
    ASSERT_TRUE(Await(outcome));
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.code, 0);
    // The wording comes from the transport layer, so only its presence is checked here.
    EXPECT_FALSE(outcome.message.empty());
    EXPECT_EQ(log->Lines(), std::vector<std::string>{"info: " + outcome.message});
    EXPECT_FALSE(controller->IsLoggedin());
}

// A sign-in has two stages, and the new token takes over only when the record has arrived as well.
// If the second stage fails, the previous visitor keeps both token and record.
TEST_F(AccountTest, FailedRecordDownloadKeepsThePreviousVisitor) {
    SignIn("tok-ann", ANN_RECORD);
    struct Case {
        const char* name;
        test::ScriptedAnswer record;
        int64_t code;
        std::string message;
    };
    // The code is that of the record download, not of the login that was accepted before it. An
    // unreadable record therefore fails with code 200.
    const std::vector<Case> cases = {
        {"record refused", {.status = 401, .body = R"({"message":"Token expired"})"}, 401, "Token expired"},
        {"record unreadable", {.status = 200, .body = "<html>"}, 200, "Error parsing the message"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        api.Answer("POST", "/api/login", {.status = 200, .body = R"({"token":"tok-ben"})"});
        api.Answer("GET", "/api/user", c.record);
        Outcome outcome;
        controller->LogInMail("ben@example.org", "pw", Success(outcome), Failure(outcome));
        ASSERT_TRUE(Await(outcome));
        EXPECT_EQ(outcome.failures, 1);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.message, c.message);
        // Ben's token was really used for the download, so the checks below show that it was tried
        // and then discarded.
        EXPECT_EQ(RequestsTo("GET", "/api/user").back().Header("Authorization"), "Bearer tok-ben");

        EXPECT_TRUE(controller->IsLoggedin());
        EXPECT_EQ(controller->GetProfileName(), "Ann Lee");
        // Ann's token is still the one in use.
        api.Answer("GET", "/api/user", {.status = 200, .body = ANN_RECORD});
        // ReloadProfile sends the token the controller holds, which makes it the way to see which
        // one that is.
        ASSERT_TRUE(RunToEnd(controller->ReloadProfile()));
        EXPECT_EQ(RequestsTo("GET", "/api/user").back().Header("Authorization"), "Bearer tok-ann");
    }
}

// A JSON answer without a `token` key is not an error. The token counts as empty, and the sign-in
// succeeds if the record can be fetched.
TEST_F(AccountTest, AcceptedSignInWithoutTokenUsesTheEmptyToken) {
    api.Answer("POST", "/api/login", {.status = 200, .body = R"({"user":"ann"})"});
    api.Answer("GET", "/api/user", {.status = 200, .body = ANN_RECORD});
    Outcome outcome;
    controller->LogInMail("ann@example.org", "pw", Success(outcome), Failure(outcome));
    ASSERT_TRUE(Await(outcome));
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(RequestsTo("GET", "/api/user").at(0).Header("Authorization"), "Bearer ");
}

// Signing out keeps the record: name, e-mail, picture, points and saved lists can still be read.
// Quiz and search results are tied to being signed in and fall back to -1.
TEST_F(AccountTest, StateAcrossNeverSignedInSignedInAndSignedOut) {
    // Separate flags for signed in and for having a record are needed because after signing out
    // only the second still holds.
    struct Expected {
        bool loggedIn;
        bool hasRecord;
        std::string name, email, picUrl;
        int points;
        int quiz2, quiz8, search9;
    };
    auto check = [&](const char* state, const Expected& e) {
        SCOPED_TRACE(state);
        EXPECT_EQ(controller->IsLoggedin(), e.loggedIn);
        EXPECT_EQ(controller->LoggedInUser() != nullptr, e.hasRecord);
        EXPECT_EQ(controller->GetProfileName(), e.name);
        EXPECT_EQ(controller->GetEmail(), e.email);
        EXPECT_EQ(controller->GetPicUrl(), e.picUrl);
        EXPECT_EQ(controller->GetAchievementPoints(), e.points);
        EXPECT_EQ(controller->GetSavedExhibits().has_value(), e.hasRecord);
        EXPECT_EQ(controller->GetSavedMaterials().has_value(), e.hasRecord);
        EXPECT_EQ(controller->GetAchievements().has_value(), e.hasRecord);
        // The lists are optionals that are empty without a record, and dereferencing an empty
        // optional is undefined, hence the guard.
        if (e.hasRecord) {
            EXPECT_EQ(*controller->GetSavedExhibits(), (std::vector<int>{3, 5}));
            EXPECT_EQ(*controller->GetSavedMaterials(), (std::vector<int>{7}));
            EXPECT_EQ(controller->GetAchievements()->size(), 2u);
        }
        EXPECT_EQ(controller->GetQuizResult(2), e.quiz2);
        EXPECT_EQ(controller->GetQuizResult(8), e.quiz8);
        EXPECT_EQ(controller->GetItemSearchResult(9), e.search9);
    };

    check("never signed in", {false, false, "", "", "", 0, -1, -1, -1});
    SignIn("tok-ann", ANN_RECORD);
    // Quiz 2 has the result 4 and search 9 the result 3. Quiz 8 gives -1 even while signed in,
    // because -1 also means that the record has no result for that id.
    check("signed in",
          {true, true, "Ann Lee", "ann@example.org", "https://pics.example/ann.png", 25, 4, -1, 3});
    controller->LogOut();
    check("signed out",
          {false, true, "Ann Lee", "ann@example.org", "https://pics.example/ann.png", 25, -1, -1, -1});

    // A later sign-in replaces token and record.
    SignIn("tok-ben", BEN_RECORD);
    EXPECT_TRUE(controller->IsLoggedin());
    EXPECT_EQ(controller->GetProfileName(), "Ben Ode");
    // Ben's points start from his own record; Ann's 25 are not carried over.
    EXPECT_EQ(controller->GetAchievementPoints(), 0);
}

// Starting a sign-in cancels the one before it, whichever of its two requests is pending. The
// cancelled one calls neither callback and changes neither token nor record.
TEST_F(AccountTest, ASecondSignInAbandonsTheOneStillWaiting) {
    // The first sign-in's answer is held back until the second one has gone through.
    api.Answer("POST", "/api/login", {.status = 200, .body = R"({"token":"tok-1"})", .held = true});
    api.Answer("GET", "/api/user", {.status = 200, .body = ANN_RECORD});
    Outcome first;
    controller->LogInMail("one@example.org", "pw", Success(first), Failure(first));
    // The first request must have reached the API before the script is changed, or it could be
    // given the second sign-in's answer.
    ASSERT_TRUE(StepUntil([&] { return api.RequestCount() == 1; }));

    api.Answer("POST", "/api/login", {.status = 200, .body = R"({"token":"tok-2"})"});
    api.Answer("GET", "/api/user", {.status = 200, .body = BEN_RECORD});
    Outcome second;
    controller->LogInMail("two@example.org", "pw", Success(second), Failure(second));
    ASSERT_TRUE(Await(second));
    EXPECT_EQ(second.successes, 1);

    // Released now, the first answer finds nobody waiting for it.
    api.Answer("GET", "/api/user", {.status = 200, .body = ANN_RECORD});
    api.ReleaseHeld();
    // The wait ends either when the connection is dropped or when a callback arrives. A wrong
    // callback thus shows up in the checks at the end instead of as a timeout.
    ASSERT_TRUE(StepUntil([&] { return api.Requests().at(0).dropped || first.Calls() > 0; }));

    // Another sign-in while the record download of the third one is still on its way.
    api.Answer("POST", "/api/login", {.status = 200, .body = R"({"token":"tok-3"})"});
    api.Answer("GET", "/api/user", {.status = 200, .body = ANN_RECORD, .held = true});
    Outcome third;
    controller->LogInMail("three@example.org", "pw", Success(third), Failure(third));
    // The first sign-in never got as far as its record, so the two downloads are Ben's and the
    // third sign-in's. Reaching 2 means the third login was accepted and its record is pending.
    ASSERT_TRUE(StepUntil([&] { return RequestsTo("GET", "/api/user").size() == 2; }));
    api.Answer("POST", "/api/login", {.status = 401, .body = R"({"message":"No"})"});
    Outcome fourth;
    controller->LogInMail("four@example.org", "pw", Success(fourth), Failure(fourth));
    ASSERT_TRUE(Await(fourth));
    // The fourth sign-in is refused, yet it has already cancelled the third: the cancelling
    // happens at the start, not on success.
    EXPECT_EQ(fourth.failures, 1);
    api.ReleaseHeld();
    ASSERT_TRUE(StepUntil([&] {
        auto records = RequestsTo("GET", "/api/user");
        return records.back().dropped || third.Calls() > 0;
    }));

    // A few more frames give a late callback the chance to appear before the counts are checked.
    StepFrames(5);
    EXPECT_EQ(first.Calls(), 0);
    EXPECT_EQ(third.Calls(), 0);
    // The abandoned sign-ins never took over: Ben is still signed in with his token.
    EXPECT_EQ(controller->GetProfileName(), "Ben Ode");
    api.Answer("GET", "/api/user", {.status = 200, .body = BEN_RECORD});
    ASSERT_TRUE(RunToEnd(controller->ReloadProfile()));
    // The token in use is the second one, since neither tok-1 nor tok-3 was ever adopted.
    EXPECT_EQ(RequestsTo("GET", "/api/user").back().Header("Authorization"), "Bearer tok-2");
}

// The answers hang, so each request stays in flight long enough for its timeout to be read. No
// test time is spent waiting for it to run out.
TEST_F(AccountTest, AccountRequestsWaitTenSecondsAndTheRecordDownloadFive) {
    struct Case {
        const char* name;
        std::function<void(Outcome&)> call;
        std::string method, path;
    };
    const std::vector<Case> cases = {
        {"sign-in",
         [&](Outcome& o) { controller->LogInMail("ann@example.org", "pw", Success(o), Failure(o)); }, "POST",
         "/api/login"},
        {"registration",
         [&](Outcome& o) {
             controller->Register("Ann", "Lee", "a@b.c", "pw", "pw", "", Success(o), Failure(o));
         },
         "POST", "/api/register"},
        {"profile update",
         [&](Outcome& o) {
             controller->UpdateProfile("Ann", "Lee", "a@b.c", "old", "", "", "", Success(o), Failure(o));
         },
         "PUT", "/api/user"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        api.Answer(c.method, c.path, {.hang = true});
        Outcome outcome;
        const size_t before = api.RequestCount();
        c.call(outcome);
        ASSERT_TRUE(StepUntil([&] { return api.RequestCount() == before + 1; }));
        auto inFlight = host::HttpClient::InFlightRequests();
        // Exactly one request may be in flight, although the previous case was left hanging: the
        // next account call has removed it.
        ASSERT_EQ(inFlight.size(), 1u);
        EXPECT_EQ(inFlight[0]->Timeout(), ProfileController::TIMEOUT_TIME);
        // Comparing with the constant alone would follow any change to it, so its value is pinned
        // as well.
        EXPECT_EQ(ProfileController::TIMEOUT_TIME, 10);
    }

    api.Answer("POST", "/api/login", {.status = 200, .body = R"({"token":"tok"})"});
    api.Answer("GET", "/api/user", {.hang = true});
    Outcome outcome;
    controller->LogInMail("ann@example.org", "pw", Success(outcome), Failure(outcome));
    // No case in the table got an accepted answer, so the first record request seen here must be
    // this sign-in's.
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo("GET", "/api/user").empty(); }));
    auto inFlight = host::HttpClient::InFlightRequests();
    ASSERT_EQ(inFlight.size(), 1u);
    // BaseUrl ends with a slash, so the path is appended without one.
    EXPECT_EQ(inFlight[0]->Url(), api.BaseUrl() + "api/user");
    EXPECT_EQ(inFlight[0]->Timeout(), 5);
}

// A token with a line break or NUL character would end up inside the Authorization header. The
// sign-in fails before the record is requested, with the status 200 of the login answer and a
// message of its own.
TEST_F(AccountTest, ATokenThatWouldWriteFurtherHeadersIsNotKept) {
    SignIn("tok-ann", ANN_RECORD);
    // In these raw strings the escapes are plain characters, which only the JSON parser turns into
    // CR, LF or NUL. The last literal therefore holds no real NUL that would cut it short on the
    // way into std::string.
    for (const std::string token :
         {R"(tok\r\nX-Admin: 1)", R"(tok\nX-Admin: 1)", R"(tok\r)", R"(tok\u0000)"}) {
        SCOPED_TRACE(token);
        api.Answer("POST", "/api/login", {.status = 200, .body = R"({"token":")" + token + R"("})"});
        api.Answer("GET", "/api/user", {.status = 200, .body = BEN_RECORD});
        const size_t records = RequestsTo("GET", "/api/user").size();
        Outcome outcome;
        controller->LogInMail("ben@example.org", "pw", Success(outcome), Failure(outcome));
        ASSERT_TRUE(Await(outcome));
        EXPECT_EQ(outcome.failures, 1);
        EXPECT_EQ(outcome.code, 200);
        EXPECT_EQ(outcome.message, ProfileController::UNUSABLE_TOKEN_MESSAGE);
        EXPECT_EQ(RequestsTo("GET", "/api/user").size(), records) << "nothing sent with it";
        EXPECT_EQ(controller->GetProfileName(), "Ann Lee");
    }
    api.Answer("GET", "/api/user", {.status = 200, .body = ANN_RECORD});
    // The reload shows from outside that Ann's token survived all four attempts.
    ASSERT_TRUE(RunToEnd(controller->ReloadProfile()));
    auto last = RequestsTo("GET", "/api/user").back();
    EXPECT_EQ(last.Header("Authorization"), "Bearer tok-ann");
    EXPECT_FALSE(last.Header("X-Admin"));
}

// The total is built in a wider type and held to the range of int only at the end.
TEST_F(AccountTest, AchievementPointsAreSummedWideAndHeldToTheFieldsRange) {
    const int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    // In {max, 1, -1} the total passes through 2147483648 and returns to 2147483647. Limiting it
    // after each step would give 2147483646 instead. {max, min} needs no limiting and adds up to
    // -1.
    const std::vector<std::pair<std::vector<int>, int>> cases = {
        {{max, max}, max}, {{min, min, min}, min}, {{max, 1, -1}, max}, {{max, min}, -1}, {{10, 15}, 25},
    };
    for (const auto& [points, sum] : cases) {
        std::string achievements;
        // The comma goes before each entry except the first, which keeps the list valid JSON.
        for (int p : points)
            achievements += (achievements.empty() ? "" : ",") + std::string(R"({"name":"A","points":)") +
                            std::to_string(p) + "}";
        SCOPED_TRACE(achievements);
        SignIn("tok", R"({"user":{"name":"Ann","completedAchievements":[)" + achievements + "]}}");
        EXPECT_EQ(controller->GetAchievementPoints(), sum);
    }
}

// Deactivating the object ends its running tasks, and the pending sign-in with them. Neither
// success nor failure is called, so whoever waits for a callback has to handle this case
// separately.
TEST_F(AccountTest, HidingTheControllerStopsItsRequestsWithoutCallbacks) {
    api.Answer("POST", "/api/login", {.status = 200, .body = R"({"token":"tok"})", .hang = true});
    Outcome outcome;
    controller->LogInMail("ann@example.org", "pw", Success(outcome), Failure(outcome));
    // Hiding the controller before the request arrives would not test the stopping of a request
    // under way.
    ASSERT_TRUE(StepUntil([&] { return api.RequestCount() == 1; }));
    controllerObject->SetActive(false);
    StepFrames(3);
    EXPECT_EQ(controller->RunningTaskCount(), 0u);
    EXPECT_EQ(outcome.Calls(), 0);
}

// A reload has no callbacks: success is visible only in the record, and failure leaves everything
// as it was. While signed out it finishes without sending anything, even after a LogOut that kept
// the token.
TEST_F(AccountTest, ReloadProfileReplacesTheRecordOnlyWhileSignedIn) {
    // Signed out: ends at once, nothing sent.
    ASSERT_TRUE(RunToEnd(controller->ReloadProfile()));
    EXPECT_EQ(api.RequestCount(), 0u);

    SignIn("tok-ann", ANN_RECORD);
    api.Answer("GET", "/api/user", {.status = 200, .body = R"({"user":{"name":"Ann Lee-Ode"}})"});
    ASSERT_TRUE(RunToEnd(controller->ReloadProfile()));
    EXPECT_EQ(controller->GetProfileName(), "Ann Lee-Ode");
    EXPECT_EQ(RequestsTo("GET", "/api/user").back().Header("Authorization"), "Bearer tok-ann");

    // A failed reload keeps the record and reports nothing.
    api.Answer("GET", "/api/user", {.status = 500, .body = R"({"message":"Down"})"});
    ASSERT_TRUE(RunToEnd(controller->ReloadProfile()));
    EXPECT_EQ(controller->GetProfileName(), "Ann Lee-Ode");
    EXPECT_TRUE(controller->IsLoggedin());

    controller->LogOut();
    const size_t before = api.RequestCount();
    ASSERT_TRUE(RunToEnd(controller->ReloadProfile()));
    EXPECT_EQ(api.RequestCount(), before);
}

// The reload runs as a task of a separate runner, so the sign-in on the controller does not stop
// it. Its late answer must then be ignored, or Ann's record would overwrite Ben's.
TEST_F(AccountTest, AReloadThatEndsAfterAnotherSignInLeavesTheNewRecord) {
    SignIn("tok-ann", ANN_RECORD);
    api.Answer("GET", "/api/user", {.status = 200, .body = ANN_RECORD, .delaySeconds = 0.5});
    if (!runner) runner = host->CreateObject("runner")->AddComponent<Runner>();
    runner->StartTask(controller->ReloadProfile());
    // SignIn made the first download and the reload the second. Waiting for it ensures that the
    // delayed answer belongs to the reload before new answers are scripted.
    ASSERT_TRUE(StepUntil([&] { return RequestsTo("GET", "/api/user").size() == 2; }));

    api.Answer("POST", "/api/login", {.status = 200, .body = R"({"token":"tok-ben"})"});
    api.Answer("GET", "/api/user", {.status = 200, .body = BEN_RECORD});
    Outcome outcome;
    controller->LogInMail("ben@example.org", "pw", Success(outcome), Failure(outcome));
    ASSERT_TRUE(Await(outcome));
    // Ben's record is checked only after the reload has finished; earlier, the outdated answer
    // could not yet have done any harm and the test would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return runner->RunningTaskCount() == 0; }));
    EXPECT_EQ(controller->GetProfileName(), "Ben Ode");
}

// The second controller goes away with its whole object, already while the component is being
// added, since the Ref is false before any frame has run. The registered instance remains the
// first.
TEST_F(AccountTest, ASecondControllerRemovesItself) {
    host::Ref<host::Object> second = host->CreateObject("ProfileController (copy)");
    second->AddComponent<ProfileController>();
    EXPECT_FALSE(second);
    StepFrames(1);
    EXPECT_EQ(ProfileController::instance.Get(), controller);
}

// Password and token both contain the word "secret", so a single search covers the two. The
// refused record is what makes the sign-in write log lines at all.
TEST_F(AccountTest, NoLogLineCarriesAPasswordOrToken) {
    api.Answer("POST", "/api/login", {.status = 200, .body = R"({"token":"tok-secret"})"});
    api.Answer("GET", "/api/user", {.status = 401, .body = R"({"message":"Expired"})"});
    Outcome outcome;
    controller->LogInMail("ann@example.org", "pw-secret", Success(outcome), Failure(outcome));
    ASSERT_TRUE(Await(outcome));
    // With an empty log the loop below would pass without having checked anything.
    ASSERT_FALSE(log->Lines().empty());  // the HTTP helper's two warnings
    for (const auto& line : log->Lines()) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace accounts
