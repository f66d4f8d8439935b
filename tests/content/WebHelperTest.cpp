// The HTTP helper against a real server on loopback: what goes out, what the callback gets, and
// the two warnings of a failed request.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "content/WebHelper.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackApi.h"

namespace {

using Delivery = test::ScriptedAnswer::Delivery;
using Headers = std::vector<std::pair<std::string, std::string>>;

class Runner : public host::Behaviour {};

struct Received {
    int calls = 0;
    int64_t code = -1;
    std::string text;
    size_t logLinesAtCall = 0;
};

class WebHelperTest : public testsupport::HostTest {
protected:
    WebHelperTest() {
        api.Start();
        runner = host->CreateObject("runner")->AddComponent<Runner>();
    }

    WebHelper::ReceivedCallback Into(Received& received) {
        return [this, &received](int64_t code, const std::string& text) {
            ++received.calls;
            received.code = code;
            received.text = text;
            received.logLinesAtCall = log->Lines().size();
        };
    }

    void Run(host::Task task) {
        runner->StartTask(std::move(task));
        ASSERT_TRUE(StepUntil([&] { return runner->RunningTaskCount() == 0; }));
    }

    std::string Url(const std::string& path) const { return api.BaseUrl() + path; }

    test::LoopbackApi api;
    Runner* runner = nullptr;
};

// The headers a request carried, without the two that the transport adds itself.
Headers SentHeaders(const test::RecordedRequest& request) {
    Headers headers = request.headers;
    std::erase_if(headers, [](const auto& h) { return h.first == "Host" || h.first == "Content-Length"; });
    return headers;
}

TEST_F(WebHelperTest, EachKindSendsItsMethodUrlHeadersAndBody) {
    api.SetDefaultAnswer({.status = 200, .body = "{}"});
    struct Case {
        const char* name;
        std::function<host::Task(WebHelper::ReceivedCallback)> send;
        std::string method, path, query;
        Headers headers;
        std::string body;
    };
    const std::string json = "{\"text\":\"\xc3\xa9t\xc3\xa9\"}";
    const std::vector<Case> cases = {
        {"GET without a token",
         [&](auto cb) { return WebHelper::DownloadData(Url("api/elements?lang=en&limit=1000"), cb); },
         "GET",
         "/api/elements",
         "lang=en&limit=1000",
         {},
         ""},
        {"GET with a token",
         [&](auto cb) { return WebHelper::DownloadData(Url("api/user"), cb, "abc"); },
         "GET",
         "/api/user",
         "",
         {{"Authorization", "Bearer abc"}},
         ""},
        {"GET with an empty token",
         [&](auto cb) { return WebHelper::DownloadData(Url("api/user"), cb, ""); },
         "GET",
         "/api/user",
         "",
         {{"Authorization", "Bearer "}},
         ""},
        {"POST",
         [&](auto cb) { return WebHelper::UploadData(Url("api/chat"), json, cb, "tok"); },
         "POST",
         "/api/chat",
         "",
         {{"Content-Type", "application/json"},
          {"Accept", "application/json"},
          {"Authorization", "Bearer tok"}},
         json},
        {"POST without a token",
         [&](auto cb) { return WebHelper::UploadData(Url("api/chat"), "{}", cb); },
         "POST",
         "/api/chat",
         "",
         {{"Content-Type", "application/json"}, {"Accept", "application/json"}},
         "{}"},
        {"DELETE of three ids",
         [&](auto cb) {
             return WebHelper::DeleteData(Url("api/artifacts/"), {3, 15, 27}, cb, "tok");
         },
         "DELETE",
         "/api/artifacts/3,15,27",
         "",
         {{"Accept", "application/json"}, {"Authorization", "Bearer tok"}},
         ""},
        {"DELETE of negative ids",
         [&](auto cb) {
             return WebHelper::DeleteData(Url("api/tours/"), {-4, 0}, cb);
         },
         "DELETE",
         "/api/tours/-4,0",
         "",
         {{"Accept", "application/json"}},
         ""},
        {"DELETE of no ids",
         [&](auto cb) { return WebHelper::DeleteData(Url("api/tours/"), {}, cb); },
         "DELETE",
         "/api/tours/",
         "",
         {{"Accept", "application/json"}},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        size_t before = api.RequestCount();
        Received received;
        Run(c.send(Into(received)));
        auto requests = api.Requests();
        ASSERT_EQ(requests.size(), before + 1);
        const auto& sent = requests.back();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.path, c.path);
        EXPECT_EQ(sent.query, c.query);
        EXPECT_EQ(SentHeaders(sent), c.headers);
        EXPECT_EQ(sent.body, c.body);
        EXPECT_EQ(received.calls, 1);
        EXPECT_EQ(received.code, 200);
    }
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(WebHelperTest, TheCallbackGetsEveryOutcomeFirstAndFailuresLogTwoWarnings) {
    struct Case {
        const char* name;
        test::ScriptedAnswer answer;
        int64_t code;
        std::string text;
        std::vector<std::string> log;  // "" where only the start of the line is known
    };
    const std::string url = Url("api/articles/4");
    const std::vector<Case> cases = {
        {"success", {.status = 200, .body = R"({"id":4})"}, 200, R"({"id":4})", {}},
        {"created is no failure", {.status = 201, .body = "made"}, 201, "made", {}},
        {"no content is no failure", {.status = 204}, 204, "", {}},
        {"error with a message",
         {.status = 404, .body = R"({"message":"No such article"})"},
         404,
         R"({"message":"No such article"})",
         {"warning: 404 " + url + " HTTP/1.1 404 Not Found", "warning: No such article"}},
        {"error body without a message",
         {.status = 500, .body = R"({"error":1})"},
         500,
         R"({"error":1})",
         {"warning: 500 " + url + " HTTP/1.1 500 Internal Server Error", "warning: "}},
        {"error body that is no JSON",
         {.status = 401, .body = "<html>nope</html>", .contentType = "text/html"},
         401,
         "<html>nope</html>",
         {"warning: 401 " + url + " HTTP/1.1 401 Unauthorized", "warning: Error parsing the message"}},
        {"answer cut off",
         {.status = 200, .body = std::string(4000, 'x'), .delivery = Delivery::Broken},
         0,
         "",
         {"", "warning: Error parsing the message"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        api.Answer("GET", "/api/articles/4", c.answer);
        log->Clear();
        Received received;
        Run(WebHelper::DownloadData(url, Into(received)));
        EXPECT_EQ(received.calls, 1);
        EXPECT_EQ(received.code, c.code);
        EXPECT_EQ(received.text, c.text);
        EXPECT_EQ(received.logLinesAtCall, 0u);
        ASSERT_EQ(log->Lines().size(), c.log.size());
        for (size_t i = 0; i < c.log.size(); ++i) {
            if (!c.log[i].empty()) {
                EXPECT_EQ(log->Lines()[i], c.log[i]);
            } else {
                // No answer: the digit 0, the URL and the client's own error text.
                const std::string start = "warning: 0 " + url + " ";
                EXPECT_TRUE(log->Lines()[i].starts_with(start)) << log->Lines()[i];
                EXPECT_GT(log->Lines()[i].size(), start.size()) << log->Lines()[i];
            }
        }
    }
}

TEST_F(WebHelperTest, ASilentServerIsGivenUpAfterFiveSeconds) {
    using namespace std::chrono_literals;
    api.Answer("GET", "/api/elements", {.hang = true});
    Received received;
    const auto start = std::chrono::steady_clock::now();
    runner->StartTask(WebHelper::DownloadData(Url("api/elements"), Into(received)));
    ASSERT_TRUE(StepUntil([&] { return received.calls > 0; }, 20s));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 4500ms);
    EXPECT_LE(waited, 8000ms);
    EXPECT_EQ(received.code, 0);
}

TEST_F(WebHelperTest, FailureWarningsLeaveTheUserInformationOutOfTheAddress) {
    const std::string withUser = "http://ann:s3cret-pw@127.0.0.1:" + std::to_string(api.Port()) + "/api/x";
    Received received;
    Run(WebHelper::DownloadData(withUser, Into(received)));
    EXPECT_EQ(received.code, 404);
    ASSERT_EQ(log->Lines().size(), 2u);
    EXPECT_EQ(log->Lines()[0], "warning: 404 " + Url("api/x") + " HTTP/1.1 404 Not Found");
    for (const auto& line : log->Lines()) EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
}

TEST(WebHelperFailureMessage, ReadsTheServersMessageOrSaysWhyNot) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"message":"Token expired"})", "Token expired"},
        {R"({"code":3,"message":"Bad \"id\""})", "Bad \"id\""},
        {R"({"message":42})", "42"},
        {R"({"message":null})", ""},
        {R"({"error":"x"})", ""},
        {"[1,2]", ""},
        {"\"text\"", ""},
        {"", "Error parsing the message"},
        {"<html><body>Bad Gateway</body></html>", "Error parsing the message"},
        {R"({"message":"cut)", "Error parsing the message"},
        {std::string(600, '[') + std::string(600, ']'), "Error parsing the message"},
    };
    for (const auto& [body, message] : cases) EXPECT_EQ(WebHelper::GetFailureMessage(body), message) << body;
}

}  // namespace
