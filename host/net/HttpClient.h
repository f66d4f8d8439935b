#pragma once
// The HTTP client: one libcurl multi handle for the process, pumped once a frame, never blocking.
//
//   auto request = host::HttpRequest::Create(host::HttpMethod::Post, url);
//   request->AddHeader("Content-Type", "application/json");
//   request->SetBody(json);
//   request->SetTimeout(5);
//   request->Send();
//   co_await host::WhenDone(request);   // resumes in the frame step that notices the end
//   if (request->IsNetworkError()) ...  // no answer: status 0, empty body, error text
//
// Releasing the last handle to a request in flight aborts it: it leaves the multi handle and
// nothing of it runs again. Only http and https addresses are fetched; HTTPS checks certificates.
// A header name or value holding CR, LF or NUL would let its text write further headers: such a
// request is refused at Send and nothing of it goes out.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/Task.h"
#include "host/net/Address.h"

namespace host {

enum class HttpMethod { Get, Post, Put, Delete };

class HttpRequest {
public:
    using Header = std::pair<std::string, std::string>;

    static std::shared_ptr<HttpRequest> Create(HttpMethod method, std::string url);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Set before Send (later calls are ignored). Headers go out in the order they were added.
    void AddHeader(std::string name, std::string value);
    // Whether a text may go out as a header name or value: no CR, LF or NUL.
    static bool IsHeaderSafe(std::string_view text);
    void SetBody(std::string bytes);
    // Over the whole request, from sending to the last byte; nullopt (the default) means none.
    void SetTimeout(std::optional<double> seconds) {
        if (!sent) timeout = seconds;
    }

    // Starts the request; a refused address ends it at once as a network error. Once only.
    void Send();

    HttpMethod Method() const { return method; }
    const std::string& Url() const { return url; }
    const std::vector<Header>& Headers() const { return headers; }
    const std::string& Body() const { return body; }
    std::optional<double> Timeout() const { return timeout; }

    bool IsSent() const { return sent; }
    bool IsDone() const { return done; }
    // 0..1 while the answer's length is known; 1 once an answer has fully arrived.
    float DownloadProgress() const;

    // The answer's status, 0 when no answer arrived (network failure, time-out, refusal, abort).
    long long Status() const { return status; }
    std::span<const std::uint8_t> Bytes() const;
    const std::string& Text() const { return answer; }
    // Why it failed: the transfer's error, or the status line of an answer of 400 or above.
    const std::string& Error() const { return error; }

    // Ended without an answer.
    bool IsNetworkError() const { return done && status == 0; }
    // Answered with a status of 400 or above.
    bool IsHttpError() const { return done && status >= 400; }

private:
    friend class HttpClient;
    struct Transfer;

    HttpRequest(HttpMethod method, std::string url);
    void End(long long answerStatus, std::string errorText);

    HttpMethod method;
    std::string url;
    std::vector<Header> headers;
    std::string body;
    std::optional<double> timeout;

    bool sent = false;
    bool done = false;
    long long status = 0;
    std::string answer;
    std::string error;
    std::unique_ptr<Transfer> transfer;  // while in flight
};

// The process-wide transfer engine behind every request.
class HttpClient {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 64u << 20;

    // Moves every transfer on as far as it goes without waiting and ends those that finished.
    // A request sent while a host exists hooks this into that host's frame step, before tasks
    // resume; without a host the caller pumps.
    static void Pump();
    // Aborts what is in flight (each ends as a network error) and frees the multi handle.
    // The host calls it when it goes away.
    static void Shutdown();

    // What is in flight that sends something to the server (every method but GET) and ends by
    // its own time-out, in the order it was sent. The end of the process waits for these, so a
    // post made just before it still arrives.
    static std::vector<const HttpRequest*> SendsInFlight();
    // Blocks, moving every transfer on, until none of those is left. Only for the end of the
    // process, when no frame runs any more.
    static void FinishSends();

    static std::size_t InFlightCount();
    // The requests in flight, in the order they were sent; valid until the next pump or release.
    static std::vector<const HttpRequest*> InFlightRequests();

    // Answers larger than this fail as network errors. Tests lower it; Shutdown restores it.
    static void SetMaxBodyBytes(std::size_t bytes);
    static std::size_t MaxBodyBytes();
};

// "GET", "POST", "PUT" or "DELETE".
const char* MethodName(HttpMethod method);

// Awaits the end of a request without keeping it alive: a task stopped while it waits releases
// its handle and so aborts the request.
Until WhenDone(const std::shared_ptr<HttpRequest>& request);

}  // namespace host
