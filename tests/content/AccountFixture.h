#pragma once
// An account controller against a loopback content API, with helpers that record what its two
// callbacks receive.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/Constants.h"
#include "content/ProfileController.h"
#include "host/platform/SocialLogin.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackApi.h"

namespace accounts {

// A visitor record as the API sends it.
inline const std::string ANN_RECORD = R"({"user":{"email":"ann@example.org","name":"Ann Lee",)"
                                      R"("profilePicUrl":"https://pics.example/ann.png",)"
                                      R"("savedExhibitsIds":[3,5],"savedMaterialsIds":[7],)"
                                      R"("completedAchievements":[{"name":"EXHIBIT_3","points":10},)"
                                      R"({"name":"QUIZ_2","points":15}],)"
                                      R"("quizResults":[{"quizId":2,"correctAnswers":4},)"
                                      R"({"quizId":2,"correctAnswers":1}],)"
                                      R"("searchResults":[{"searchId":9,"correctAnswers":3}]}})";
inline const std::string BEN_RECORD = R"({"user":{"email":"ben@example.org","name":"Ben Ode"}})";

struct Outcome {
    int successes = 0;
    int failures = 0;
    int64_t code = -1;
    std::string message;

    int Calls() const { return successes + failures; }
};

using Headers = std::vector<std::pair<std::string, std::string>>;

// The headers a request carried, without the two that the transport adds itself.
inline Headers SentHeaders(const test::RecordedRequest& request) {
    Headers headers = request.headers;
    std::erase_if(headers, [](const auto& h) { return h.first == "Host" || h.first == "Content-Length"; });
    return headers;
}

class AccountTest : public testsupport::HostTest {
protected:
    AccountTest() {
        host::SocialLogin::Reset();
        api.Start();
        Constants::ConfigureAppUrl(api.BaseUrl());
        controllerObject = host->CreateObject("ProfileController");
        controller = controllerObject->AddComponent<ProfileController>();
    }
    ~AccountTest() override {
        ProfileController::ResetClassState();
        host::SocialLogin::Reset();
    }

    ProfileController::SuccessCallback Success(Outcome& outcome) {
        return [&outcome] { ++outcome.successes; };
    }
    FailureCallback Failure(Outcome& outcome) {
        return [&outcome](int64_t code, const std::string& message) {
            ++outcome.failures;
            outcome.code = code;
            outcome.message = message;
        };
    }

    // Steps until the outcome has a callback (or the wall-clock cap passes).
    bool Await(const Outcome& outcome) {
        return StepUntil([&] { return outcome.Calls() > 0; });
    }

    // Signs in by e-mail with the given login token and user record.
    void SignIn(const std::string& token, const std::string& record) {
        api.Answer("POST", "/api/login", {.status = 200, .body = R"({"token":")" + token + R"("})"});
        api.Answer("GET", "/api/user", {.status = 200, .body = record});
        Outcome outcome;
        controller->LogInMail("ann@example.org", "pw", Success(outcome), Failure(outcome));
        ASSERT_TRUE(Await(outcome));
        ASSERT_EQ(outcome.successes, 1) << outcome.message;
    }

    // The requests to one method and path, in arrival order.
    std::vector<test::RecordedRequest> RequestsTo(const std::string& method, const std::string& path) const {
        std::vector<test::RecordedRequest> found;
        for (auto& request : api.Requests())
            if (request.method == method && request.path == path) found.push_back(request);
        return found;
    }

    // Runs a task on a runner behaviour to its end.
    bool RunToEnd(host::Task task) {
        if (!runner) runner = host->CreateObject("runner")->AddComponent<Runner>();
        runner->StartTask(std::move(task));
        return StepUntil([&] { return runner->RunningTaskCount() == 0; });
    }

    class Runner : public host::Behaviour {};

    test::LoopbackApi api;
    host::Object* controllerObject = nullptr;
    ProfileController* controller = nullptr;
    Runner* runner = nullptr;
};

}  // namespace accounts
