#pragma once
// A real HTTP server on 127.0.0.1 for tests of everything that talks to the content API.
// Answers are scripted per method and path; every request that arrives is recorded with its
// headers in the order they were sent.
//
//   test::LoopbackApi api;
//   api.Answer("GET", "/api/elements", {.status = 200, .body = R"({"elements":[]})"});
//   api.Start();
//   ... request api.BaseUrl() + "api/elements?lang=en" ...
//   EXPECT_EQ(api.Requests().at(0).query, "lang=en");
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace test {

struct ScriptedAnswer {
    enum class Delivery {
        Whole,         // with its length announced
        Chunked,       // in two chunks, no length announced
        Broken,        // announces the whole length, sends half and drops the connection
        PauseHalfway,  // announces the whole length, sends half, waits pauseSeconds, sends the rest
        Unanswered,    // reads the whole request with its body and closes the connection, no answer
    };

    int status = 200;
    std::string body{};
    std::string contentType = "application/json";
    double delaySeconds = 0;     // waits this long before answering (cut short when the server stops)
    bool hang = false;           // never answers; the request stays open until the server stops
    bool held = false;           // waits until ReleaseHeld (or the client goes away)
    std::string location{};      // sent as "Location", for redirects
    bool continueFirst = false;  // an interim "100 Continue" comes before the answer
    Delivery delivery = Delivery::Whole;
    double pauseSeconds = 0;
};

struct RecordedRequest {
    using Clock = std::chrono::steady_clock;

    std::string method;
    std::string path;                                          // as sent, without the query
    std::string query;                                         // after "?", as sent; empty when there is none
    std::vector<std::pair<std::string, std::string>> headers;  // in the order they were sent
    std::string body{};
    Clock::time_point arrival;
    bool dropped = false;  // the client went away while the answer was held back

    // First value of a header, names compared ignoring case.
    std::optional<std::string> Header(std::string_view name) const;
    // Names of the headers in the order they were sent.
    std::vector<std::string> HeaderNames() const;
};

class LoopbackApi {
public:
    LoopbackApi();
    ~LoopbackApi();  // stops the server
    LoopbackApi(const LoopbackApi&) = delete;
    LoopbackApi& operator=(const LoopbackApi&) = delete;

    // Binds a free port on 127.0.0.1 and serves on a thread of its own.
    void Start();
    // Ends held-back answers and waits for the server's threads; safe to call twice.
    void Stop();

    // Requests served on one connection before the server closes it; takes effect at Start.
    void SetKeepAliveMaxCount(std::size_t count) { keepAliveMaxCount = count; }

    int Port() const { return port; }
    // "http://127.0.0.1:PORT/"
    std::string BaseUrl() const;

    // The answer to every request of that method and path (query ignored); replaces an earlier one.
    void Answer(std::string method, std::string path, ScriptedAnswer answer);
    // For everything not scripted; a 404 with an empty body unless set.
    void SetDefaultAnswer(ScriptedAnswer answer);

    // Lets every held answer that is waiting at this moment go out.
    void ReleaseHeld();

    std::vector<RecordedRequest> Requests() const;
    std::size_t RequestCount() const;

private:
    class Server;
    friend class Server;

    // Called on the server's threads.
    std::size_t Record(RecordedRequest request);
    ScriptedAnswer Lookup(const std::string& method, const std::string& path) const;
    // Waits up to `seconds` (forever when nullopt) or until stopped or the peer has gone; a held
    // answer also ends its wait at ReleaseHeld.
    void HoldBack(std::size_t index, std::optional<double> seconds, const std::function<bool()>& peerGone,
                  bool held = false);

    std::unique_ptr<Server> server;
    std::thread thread;
    int port = 0;
    std::size_t keepAliveMaxCount = 5;

    mutable std::mutex mutex;
    std::condition_variable stopSignal;
    bool stopping = false;
    std::size_t releases = 0;                    // calls of ReleaseHeld
    std::vector<std::size_t> releasesAtArrival;  // per request: how many had been made when it came
    std::map<std::pair<std::string, std::string>, ScriptedAnswer> answers;
    ScriptedAnswer defaultAnswer{.status = 404, .body = {}, .contentType = "text/plain"};
    std::vector<RecordedRequest> requests;
};

}  // namespace test
