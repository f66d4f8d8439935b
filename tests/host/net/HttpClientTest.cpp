/*
 * Runs the HTTP client against a scripted server on the loopback and checks what is sent, what
 * comes back and how requests end. A request is created, given its headers, body and time-out,
 * sent, and then pumped until it is done: by `PumpUntil` in the plain fixture, by the host's frame
 * step where tasks await requests. The client's state is static and shared between tests, so the
 * plain fixture shuts it down after each one. The certificate test brings its own TLS server
 * instead.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "host/core/Host.h"
#include "host/net/HttpClient.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackApi.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using Delivery = test::ScriptedAnswer::Delivery;

// Pumps the client on the wall clock until the condition holds; false after the cap.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds cap = 10s) {
    // The default cap of 10 s is above the 5 s time-out that `Send` sets, so a stuck request
    // normally ends by its own time-out, with an error to read, before the pumping gives up.
    auto deadline = std::chrono::steady_clock::now() + cap;
    // The condition is tested before the first pump, so one that already holds returns true
    // without moving the client on.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        HttpClient::Pump();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class HttpClientTest : public testing::Test {
protected:
    void SetUp() override { api.Start(); }
    // The client goes first, which aborts requests still hanging while their server is there.
    // Shutting down also restores the body limit that some tests lower.
    void TearDown() override {
        HttpClient::Shutdown();
        api.Stop();
    }

    // `BaseUrl()` ends in a slash, so paths are given without a leading one. Passing
    // `std::nullopt` as the time-out leaves the request unbounded.
    std::shared_ptr<HttpRequest> Send(HttpMethod method, const std::string& path,
                                      std::optional<double> timeout = 5.0) {
        auto request = HttpRequest::Create(method, api.BaseUrl() + path);
        request->SetTimeout(timeout);
        request->Send();
        return request;
    }

    // A failed ASSERT leaves just this helper, not the test that called it, so the caller's own
    // expectations still run afterwards.
    void Finish(const std::shared_ptr<HttpRequest>& request) {
        ASSERT_TRUE(PumpUntil([&] { return request->IsDone(); })) << request->Url();
    }

    test::LoopbackApi api;
};

// Host and Content-Length belong to the transport and are taken out before comparing; any other
// header that was not asked for stays in the list and fails the test.
std::vector<std::string> WithoutTransportHeaders(std::vector<std::string> names) {
    std::erase_if(names, [](const std::string& name) { return name == "Host" || name == "Content-Length"; });
    return names;
}

TEST_F(HttpClientTest, SendsExactlyTheMethodHeadersAndBodyItWasGiven) {
    struct Case {
        HttpMethod method;
        const char* methodName;
        std::string path;
        std::vector<HttpRequest::Header> headers;
        std::string body;
    };
    // The values are compared byte for byte, which matters for the "Bearer " that ends in a space,
    // the escaped quotes and newline, and the UTF-8 bytes in the name.
    const std::vector<Case> cases = {
        {HttpMethod::Get, "GET", "api/elements?lang=en&limit=1000", {}, ""},
        {HttpMethod::Get, "GET", "api/user", {{"Authorization", "Bearer "}}, ""},
        {HttpMethod::Post,
         "POST",
         "api/chat",
         {{"Content-Type", "application/json"},
          {"Accept", "application/json"},
          {"Authorization", "Bearer t0k"}},
         R"({"exhibitId":-1,"message":"a \"quoted\"\nline"})"},
        {HttpMethod::Put,
         "PUT",
         "api/user",
         {{"Content-Type", "application/json"},
          {"Accept", "application/json"},
          {"Authorization", "Bearer x"}},
         std::string("{\"name\":\"J\xc3\xa9r\xc3\xb4me\"}")},
        {HttpMethod::Delete, "DELETE", "api/artifacts/3,15,27", {{"Accept", "application/json"}}, ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.methodName + std::string(" ") + c.path);
        auto request = HttpRequest::Create(c.method, api.BaseUrl() + c.path);
        for (const auto& [name, value] : c.headers) request->AddHeader(name, value);
        // A case without a body never calls `SetBody`, so it covers a request that had none rather
        // than an empty one.
        if (!c.body.empty()) request->SetBody(c.body);
        request->Send();
        Finish(request);

        // The server's list grows over the whole test. Since each request is finished before the
        // next is sent, case i is entry i.
        auto seen = api.Requests().at(i);
        EXPECT_EQ(seen.method, c.methodName);
        auto query = c.path.find('?');
        // For "api/elements?lang=en&limit=1000" this gives "/api/elements", and the query is
        // "lang=en&limit=1000". Without a "?" the position is npos, and `append` takes the whole
        // path.
        EXPECT_EQ(seen.path, std::string("/").append(c.path, 0, query));
        EXPECT_EQ(seen.query, query == std::string::npos ? "" : c.path.substr(query + 1));
        EXPECT_EQ(seen.body, c.body);
        // No header of curl's own (Accept, Content-Type, Expect) may slip in, and the order holds.
        std::vector<std::string> names;
        for (const auto& header : c.headers) {
            names.push_back(header.first);
            EXPECT_EQ(seen.Header(header.first), header.second);
        }
        EXPECT_EQ(WithoutTransportHeaders(seen.HeaderNames()), names);
        // No answer was scripted for these paths, so the server says 404, which still completes
        // the exchange.
        EXPECT_EQ(request->Status(), 404);
    }
}

TEST_F(HttpClientTest, ReportsTheStatusAndBodyOfEveryAnswer) {
    struct Case {
        int status;
        std::string body;
        bool httpError;
        std::string error;
    };
    const std::vector<Case> cases = {
        {200, R"({"elements":[]})", false, ""},
        {201, "created", false, ""},
        {204, "", false, ""},
        {404, R"({"message":"No such article"})", true, "HTTP/1.1 404 Not Found"},
        {500, "<html>oops</html>", true, "HTTP/1.1 500 Internal Server Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        auto path = "api/status" + std::to_string(c.status);
        api.Answer("GET", "/" + path, {.status = c.status, .body = c.body});
        auto request = Send(HttpMethod::Get, path);
        Finish(request);
        EXPECT_EQ(request->Status(), c.status);
        EXPECT_EQ(request->Text(), c.body);
        EXPECT_EQ(std::string(request->Bytes().begin(), request->Bytes().end()), c.body);
        EXPECT_EQ(request->IsHttpError(), c.httpError);
        // An error status is still an answer with a readable body, so it must not count as a
        // network error.
        EXPECT_FALSE(request->IsNetworkError());
        EXPECT_EQ(request->Error(), c.error);
        // Even the 204, which has no body to measure, ends at 1.
        EXPECT_EQ(request->DownloadProgress(), 1.0f);
    }
    EXPECT_EQ(HttpClient::InFlightCount(), 0u);
}

TEST_F(HttpClientTest, EndsWithoutAnAnswerOnTransportFailures) {
    // The limit lies between the two bodies: 1500 bytes exceed it, while 800 do not, so the broken
    // and the stalled answer can fail only for their own reason.
    HttpClient::SetMaxBodyBytes(1000);
    const std::string small(800, 's'), big(1500, 'x');
    api.Answer("GET", "/slow", {.body = "late", .delaySeconds = 30});
    api.Answer("GET", "/broken", {.body = small, .delivery = Delivery::Broken});
    api.Answer("GET", "/big", {.body = big});
    api.Answer("GET", "/big-chunked", {.body = big, .delivery = Delivery::Chunked});
    api.Answer("GET", "/stalls", {.body = small, .delivery = Delivery::PauseHalfway, .pauseSeconds = 30});
    struct Case {
        std::string url;
        double timeout;
        std::string errorPart;
    };
    // The error parts leave out the first letter where its case could vary: "onnect" matches both
    // "Connect" and "connect". The big body comes once with its length announced and once in
    // chunks, where the excess shows only as the bytes arrive.
    const std::vector<Case> cases = {
        {"http://127.0.0.1:1/api/elements", 5, "onnect"},
        {api.BaseUrl() + "slow", 0.2, "imed out"},
        {api.BaseUrl() + "stalls", 0.3, "imed out"},  // headers and half the body came first
        {api.BaseUrl() + "broken", 5, "transfer closed"},
        {api.BaseUrl() + "big", 5, "Answer body larger than the limit of 1000 bytes"},
        {api.BaseUrl() + "big-chunked", 5, "Answer body larger than the limit of 1000 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = HttpRequest::Create(HttpMethod::Get, c.url);
        request->SetTimeout(c.timeout);
        request->Send();
        Finish(request);
        // The stalled and the broken answer had already delivered part of themselves. Nothing of
        // it may show: the status is 0 and the text empty, as if no answer had begun.
        EXPECT_EQ(request->Status(), 0);
        EXPECT_TRUE(request->IsNetworkError());
        EXPECT_FALSE(request->IsHttpError());
        EXPECT_EQ(request->Text(), "");
        EXPECT_NE(request->Error().find(c.errorPart), std::string::npos) << request->Error();
    }
}

TEST_F(HttpClientTest, ABodyOfExactlyTheLimitArrivesWhole) {
    HttpClient::SetMaxBodyBytes(1000);
    const std::string full(1000, 'f');
    api.Answer("GET", "/full", {.body = full});
    api.Answer("GET", "/full-chunked", {.body = full, .delivery = Delivery::Chunked});
    // The limit is inclusive, 1000 of 1000 bytes, and must be so both for an announced length and
    // for a count kept while chunks arrive.
    for (const char* path : {"full", "full-chunked"}) {
        SCOPED_TRACE(path);
        auto request = Send(HttpMethod::Get, path);
        Finish(request);
        EXPECT_EQ(request->Status(), 200);
        EXPECT_FALSE(request->IsNetworkError()) << request->Error();
        EXPECT_EQ(request->Text(), full);
    }
}

TEST_F(HttpClientTest, RefusesAddressesOutsideTheWebAtOnce) {
    // An address with no scheme is refused too, not completed by a guess. That row points at this
    // very server, so the request count at the end would show it if it were sent.
    for (const std::string& url : std::vector<std::string>{
             "file:///etc/passwd", "ftp://127.0.0.1/x", "FILE:///etc/hosts", "gopher://127.0.0.1/",
             "127.0.0.1:" + std::to_string(api.Port()) + "/api/elements", ""}) {
        SCOPED_TRACE(url);
        auto request = HttpRequest::Create(HttpMethod::Get, url);
        request->Send();
        // Nothing has been pumped since `Send`, so the refusal has to happen inside that call,
        // before the request is counted as in flight.
        EXPECT_TRUE(request->IsDone());
        EXPECT_TRUE(request->IsNetworkError());
        EXPECT_EQ(request->Error(), "Refused address: only http and https are fetched");
        EXPECT_EQ(HttpClient::InFlightCount(), 0u);
    }
    // The scheme's case does not matter for the web.
    auto request =
        HttpRequest::Create(HttpMethod::Get, "HTTP://127.0.0.1:" + std::to_string(api.Port()) + "/x");
    request->Send();
    Finish(request);
    EXPECT_EQ(request->Status(), 404);
    EXPECT_EQ(api.RequestCount(), 1u);
}

TEST_F(HttpClientTest, RefusesHeadersThatWouldWriteFurtherHeaders) {
    // The rows hold CR LF, LF alone, CR alone and NUL, in values and in names. Those with a NUL
    // pass their length, 8 + 1 + 1 = 10 for the value, because the literal alone would end at the
    // NUL.
    const std::vector<HttpRequest::Header> bads = {
        {"Authorization", "Bearer a\r\nX-Admin: 1"}, {"Authorization", "Bearer a\nX-Admin: 1"},
        {"Authorization", "Bearer a\rX-Admin: 1"},   {"Authorization", std::string("Bearer a\0b", 10)},
        {"X-Admin: 1\r\nAuthorization", "Bearer a"}, {std::string("X\0Y", 3), "1"},
    };
    for (const auto& [name, value] : bads) {
        // `PrintToString` escapes the control characters, so a failure shows which row it was.
        SCOPED_TRACE(testing::PrintToString(name + ": " + value));
        auto request = HttpRequest::Create(HttpMethod::Post, api.BaseUrl() + "api/chat");
        request->AddHeader("Content-Type", "application/json");
        request->AddHeader(name, value);
        request->SetBody("{}");
        // The whole request is refused; the bad header is not dropped to let the good one and the
        // body go out.
        request->Send();
        EXPECT_TRUE(request->IsDone());
        EXPECT_TRUE(request->IsNetworkError());
        EXPECT_EQ(request->Error(), "Refused header: a header name or value holds CR, LF or NUL");
        EXPECT_EQ(HttpClient::InFlightCount(), 0u);
    }
    // Nothing went out: a request sent afterwards is the first the server sees.
    auto after = Send(HttpMethod::Get, "after");
    Finish(after);
    ASSERT_EQ(api.RequestCount(), 1u);
    EXPECT_EQ(api.Requests()[0].path, "/after");
}

TEST_F(HttpClientTest, ARedirectIsTheAnswerAndTheLastStatusLineCounts) {
    api.Answer("GET", "/old", {.status = 302, .body = "moved", .location = "/new"});
    // The target is scripted so that a followed redirect would show itself clearly, as a 200 with
    // another body and a second request.
    api.Answer("GET", "/new", {.status = 200, .body = "the new place"});
    auto redirected = Send(HttpMethod::Get, "old");
    Finish(redirected);
    EXPECT_EQ(redirected->Status(), 302);
    EXPECT_EQ(redirected->Text(), "moved");
    EXPECT_FALSE(redirected->IsHttpError());
    EXPECT_EQ(api.RequestCount(), 1u) << "the redirect is not followed";

    // An interim answer comes first; the final one gives the status and the error text.
    api.Answer("GET", "/interim", {.status = 404, .body = "gone", .continueFirst = true});
    auto interim = Send(HttpMethod::Get, "interim");
    Finish(interim);
    EXPECT_EQ(interim->Status(), 404);
    EXPECT_EQ(interim->Text(), "gone");
    EXPECT_EQ(interim->Error(), "HTTP/1.1 404 Not Found");
}

TEST_F(HttpClientTest, APostIsSentOnceEvenWhenTheServerDropsTheConnectionAfterReadingIt) {
    api.Answer("GET", "/api/elements", {.body = "{}"});
    api.Answer("POST", "/api/achievements", {.delivery = Delivery::Unanswered});
    // A first answer leaves a connection open to be reused; the server reads the post on it and
    // then closes it unanswered, as a server restarting under load does.
    Finish(Send(HttpMethod::Get, "api/elements"));
    auto post = HttpRequest::Create(HttpMethod::Post, api.BaseUrl() + "api/achievements");
    post->SetBody(R"({"name":"EXHIBIT_1","points":10})");
    post->SetTimeout(5);
    post->Send();
    Finish(post);
    EXPECT_TRUE(post->IsNetworkError());
    // Kept in a local so that `begin` and `end` below belong to the same list. Only the server can
    // tell of a second sending, since the request reports a single outcome either way.
    auto requests = api.Requests();
    auto posts =
        std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.method == "POST"; });
    EXPECT_EQ(posts, 1) << "curl must not send it again on a fresh connection";
}

TEST_F(HttpClientTest, FinishingSendsWaitsForEachPostToItsEndButForNoDownload) {
    api.Answer("POST", "/api/achievements", {.body = "{}", .delaySeconds = 0.2});
    api.Answer("POST", "/api/chat", {.hang = true});
    api.Answer("GET", "/api/elements", {.hang = true});
    auto answered = Send(HttpMethod::Post, "api/achievements");
    auto timedOut = Send(HttpMethod::Post, "api/chat", 0.3);
    auto unbounded = Send(HttpMethod::Post, "api/chat", std::nullopt);
    auto download = Send(HttpMethod::Get, "api/elements");
    // The list holds the posts that have a time-out, in the order they were sent. The download is
    // left out because it is a GET.
    EXPECT_EQ(HttpClient::SendsInFlight(), (std::vector<const HttpRequest*>{answered.get(), timedOut.get()}))
        << "a request without a time-out could hold the end for ever";

    // No pumping by the test is needed: this call returns once the first post is answered after
    // 0.2 s and the second has run into its 0.3 s time-out. The two hanging requests are aborted
    // when their pointers go at the end of the test.
    HttpClient::FinishSends();
    EXPECT_EQ(answered->Status(), 200);
    EXPECT_TRUE(timedOut->IsNetworkError());
    EXPECT_FALSE(unbounded->IsDone());
    EXPECT_FALSE(download->IsDone());
    EXPECT_TRUE(HttpClient::SendsInFlight().empty());
}

TEST_F(HttpClientTest, ReleasingARequestInFlightAbortsIt) {
    api.Answer("GET", "/api/chat/12", {.body = "[]", .hang = true});
    auto request = Send(HttpMethod::Get, "api/chat/12", std::nullopt);
    // The waiter must not keep the request alive, or the reset below would release nothing.
    auto done = WhenDone(request);
    // Waits until the server has the request, so that the abort meets an exchange already under
    // way.
    ASSERT_TRUE(PumpUntil([&] { return api.RequestCount() == 1; }));
    EXPECT_FALSE(done.condition());

    request.reset();
    EXPECT_EQ(HttpClient::InFlightCount(), 0u);
    EXPECT_TRUE(done.condition());  // a waiter on a released request is not left hanging
    // The server notices the closed connection on its own thread a little later, so this has to be
    // waited for.
    EXPECT_TRUE(PumpUntil([&] { return api.Requests().at(0).dropped; }));
}

TEST_F(HttpClientTest, RequestsInFlightTogetherEachGetTheirOwnAnswer) {
    api.Answer("GET", "/api/chat/1",
               {.body = "slow answer", .delaySeconds = 2});  // far slower than the other
    api.Answer("POST", "/api/achievements", {.status = 201, .body = "fast answer"});
    auto slow = Send(HttpMethod::Get, "api/chat/1");
    auto fast = HttpRequest::Create(HttpMethod::Post, api.BaseUrl() + "api/achievements");
    fast->SetBody(R"({"name":"EXHIBIT_1","points":10})");
    fast->Send();

    // The request sent second ends first, so an answer has to be matched to its request and not to
    // the order of sending. The 2 s of the slow one stay within its 5 s time-out.
    Finish(fast);
    EXPECT_FALSE(slow->IsDone());
    EXPECT_EQ(fast->Status(), 201);
    EXPECT_EQ(fast->Text(), "fast answer");
    Finish(slow);
    EXPECT_EQ(slow->Status(), 200);
    EXPECT_EQ(slow->Text(), "slow answer");
}

TEST_F(HttpClientTest, DownloadProgressRisesWithTheBody) {
    std::string picture(200000, 'p');
    api.Answer("GET", "/flag.png",
               {.body = picture,
                .contentType = "image/png",
                .delivery = Delivery::PauseHalfway,
                .pauseSeconds = 0.5});
    api.Answer("GET", "/chunked.png", {.body = picture, .delivery = Delivery::Chunked});
    auto request = Send(HttpMethod::Get, "flag.png");
    EXPECT_EQ(request->DownloadProgress(), 0.0f);
    // `IsDone` is part of the condition so that a request that ends too early fails at the next
    // line instead of using up the cap.
    ASSERT_TRUE(PumpUntil([&] { return request->DownloadProgress() >= 0.5f || request->IsDone(); }));
    EXPECT_FALSE(request->IsDone());
    // The server pauses after 100000 of 200000 bytes, and the half-second pause leaves time to see
    // exactly 0.5.
    EXPECT_EQ(request->DownloadProgress(), 0.5f);
    Finish(request);
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
    EXPECT_EQ(request->Bytes().size(), picture.size());

    // With no length announced there is nothing to measure against until the end.
    auto chunked = Send(HttpMethod::Get, "chunked.png");
    Finish(chunked);
    EXPECT_EQ(chunked->Text(), picture);
    EXPECT_EQ(chunked->DownloadProgress(), 1.0f);
}

TEST_F(HttpClientTest, ShutdownEndsWhatIsInFlightAndTheClientStartsAfresh) {
    api.Answer("GET", "/hang", {.hang = true});
    // Ten bytes is far below the 28 of the later answer, which can arrive only if the shutdown has
    // put the default limit back.
    HttpClient::SetMaxBodyBytes(10);
    auto request = Send(HttpMethod::Get, "hang");
    ASSERT_TRUE(PumpUntil([&] { return api.RequestCount() == 1; }));

    // The test still holds the request, so this is not an abort by release: the shutdown itself
    // has to end it and give it an error.
    HttpClient::Shutdown();
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_EQ(request->Error(), "Request aborted: the HTTP client shut down");
    EXPECT_EQ(HttpClient::InFlightCount(), 0u);
    EXPECT_EQ(HttpClient::MaxBodyBytes(), HttpClient::MAX_BODY_BYTES);

    api.Answer("GET", "/after", {.body = "a body longer than ten bytes"});
    // Nothing is called to start the client again; sending is enough.
    auto after = Send(HttpMethod::Get, "after");
    Finish(after);
    EXPECT_EQ(after->Text(), "a body longer than ten bytes");
}

// A throwaway self-signed certificate for 127.0.0.1.
void WriteSelfSignedCertificate(const char* certPath, const char* keyPath) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for 3600 seconds, long enough for the test.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    // The name belongs to the certificate: entries added to it land there, and it must not be
    // freed separately.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // The issuer is the subject itself and the key below is the certificate's own, so no chain
    // leads from it to an authority the client knows.
    X509_set_issuer_name(cert, name);
    // Signing comes last because the signature covers all the fields set above.
    X509_sign(cert, key, EVP_sha256());
    FILE* file = std::fopen(certPath, "w");
    PEM_write_X509(file, cert);
    std::fclose(file);
    file = std::fopen(keyPath, "w");
    PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(file);
    // The certificate holds its own reference to the key, so both are released here.
    X509_free(cert);
    EVP_PKEY_free(key);
}

TEST(HttpClientTls, RefusesAServerWhoseCertificateIsNotTrusted) {
    WriteSelfSignedCertificate("cert.pem", "key.pem");
    httplib::SSLServer server("cert.pem", "key.pem");
    ASSERT_TRUE(server.is_valid());
    bool reached = false;
    server.Get("/api/elements", [&](const httplib::Request&, httplib::Response& response) {
        reached = true;
        response.set_content("{}", "application/json");
    });
    // Binding before the thread starts makes the port known for the address below.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);

    auto request =
        HttpRequest::Create(HttpMethod::Get, "https://127.0.0.1:" + std::to_string(port) + "/api/elements");
    request->SetTimeout(5);
    request->Send();
    // EXPECT and not ASSERT: leaving the test here would skip `stop` and `join`, and destroying a
    // thread that is still joinable ends the whole process.
    EXPECT_TRUE(PumpUntil([&] { return request->IsDone(); }));
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();
    server.stop();
    thread.join();
    // Read after the join, so the server's thread can no longer write it. It stays false because
    // the handshake fails before any request is sent.
    EXPECT_FALSE(reached);
    // This test has no fixture to shut the client down for it.
    HttpClient::Shutdown();
}

// Adds nothing of its own; it is a component for the tasks to run on.
class Store : public Behaviour {};

// The client inside a host: the frame step pumps it, and tasks await requests.
class HttpTaskTest : public testsupport::HostTest {
protected:
    HttpTaskTest() {
        api.Start();
        store = host->CreateObject("store")->AddComponent<Store>();
    }

    // The path is taken by value because a coroutine outlives the call's temporaries. `keep` is
    // written before the first wait, so the caller has the request as soon as `StartTask` returns,
    // and its variable must still exist by then.
    Task Fetch(std::string path, std::shared_ptr<HttpRequest>& keep) {
        auto request = HttpRequest::Create(HttpMethod::Get, api.BaseUrl() + path);
        request->SetTimeout(5);
        request->Send();
        keep = request;
        co_await WhenDone(request);
        resumedAt = host->FrameCount();
        status = request->Status();
    }

    // The only strong reference is the local in the coroutine's frame, so `weak` expires exactly
    // when that frame is destroyed. No time-out is set, so a hanging request cannot end that way
    // first.
    Task FetchWeakly(std::string path) {
        auto request = HttpRequest::Create(HttpMethod::Get, api.BaseUrl() + path);
        request->Send();
        weak = request;
        co_await WhenDone(request);
        resumedAt = host->FrameCount();
    }

    test::LoopbackApi api;
    Store* store = nullptr;
    std::weak_ptr<HttpRequest> weak;
    // -1 means the task has not gone on after its wait; frame counts are not negative.
    long long resumedAt = -1;
    long long status = -1;
};

TEST_F(HttpTaskTest, AwaitingTaskGoesOnInTheStepThatNoticesTheEnd) {
    api.Answer("GET", "/api/elements", {.body = "{}", .delaySeconds = 0.05});
    std::shared_ptr<HttpRequest> request;
    store->StartTask(Fetch("api/elements", request));
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->IsDone());

    // After every step the task has gone on exactly when the request has ended.
    ASSERT_TRUE(StepUntil([&] {
        // Checked after each step, so a task that went on a step early or a step late would fail
        // here, not just one that never did.
        EXPECT_EQ(resumedAt >= 0, request->IsDone()) << host->FrameCount();
        return request->IsDone();
    }));
    EXPECT_EQ(resumedAt, host->FrameCount());
    EXPECT_EQ(status, 200);
    EXPECT_EQ(store->RunningTaskCount(), 0u);
}

TEST_F(HttpTaskTest, StoppingTheTaskAbortsItsRequest) {
    api.Answer("GET", "/api/chat/12", {.hang = true});
    store->StartTask(FetchWeakly("api/chat/12"));
    ASSERT_TRUE(StepUntil([&] { return api.RequestCount() == 1; }));

    // Stopping destroys the coroutine's frame and with it the last reference to the request, which
    // aborts the transfer. It takes effect at once, with no frame step between.
    store->StopAllTasks();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(HttpClient::InFlightCount(), 0u);
    EXPECT_TRUE(StepUntil([&] { return api.Requests().at(0).dropped; }));
    // Further steps make sure that the stopped task is not resumed later by the end of its
    // request.
    StepFrames(3);
    EXPECT_EQ(resumedAt, -1);
}

TEST_F(HttpTaskTest, HostShutdownEndsRequestsInFlight) {
    api.Answer("GET", "/api/elements", {.hang = true});
    store->StartTask(FetchWeakly("api/elements"));
    ASSERT_TRUE(StepUntil([&] { return api.RequestCount() == 1; }));

    // Destroying the host destroys the waiting task without resuming it, so the code after its
    // `co_await` never runs and `resumedAt` keeps its -1.
    host.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(HttpClient::InFlightCount(), 0u);
    EXPECT_EQ(resumedAt, -1);
}

}  // namespace
}  // namespace host
