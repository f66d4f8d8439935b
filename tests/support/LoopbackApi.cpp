/*
 * Runs an HTTP server on loopback that gives scripted answers and records each request it handles.
 * Start binds a port and runs the accept loop on its own thread; for each request, Serve parses
 * the captured bytes, looks up the answer, records the request, waits if told to and then fills in
 * the response. The answers, the recorded requests, the release counter and the stop flag are
 * shared between the test's thread and the server's threads under one mutex. Stop sets the flags
 * and wakes the waiters before it joins the thread, so a held request can't block it.
 */
#include "tests/support/LoopbackApi.h"

#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <stdexcept>

namespace test {
namespace {

// The longest single wait before the stop flag, the deadline or the client's state is looked at
// again.
constexpr auto SLICE = std::chrono::milliseconds(10);

// The four-iterator form of equal also compares lengths, so a mere prefix doesn't match. The casts
// matter because tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

// The request line and header lines exactly as they came off the wire: the library's own
// header map is sorted by name, which would hide the order a client sent them in.
void ParseHead(std::string_view raw, RecordedRequest& out) {
    auto headEnd = raw.find("\r\n\r\n");
    // Body bytes may have been read along with the head; they are cut off so that they can't be
    // taken for header lines.
    if (headEnd != std::string_view::npos) raw = raw.substr(0, headEnd);
    bool first = true;
    while (!raw.empty()) {
        auto lineEnd = raw.find("\r\n");
        auto line = raw.substr(0, lineEnd);
        raw = lineEnd == std::string_view::npos ? std::string_view{} : raw.substr(lineEnd + 2);
        if (first) {
            first = false;
            // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6
            // characters from 4, "/a?b=1", giving the path "/a" and the query "b=1".
            auto methodEnd = line.find(' ');
            auto targetEnd = line.find(' ', methodEnd + 1);
            out.method = line.substr(0, methodEnd);
            auto target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
            auto queryStart = target.find('?');
            // Without a question mark the position is npos, and substr then takes the whole
            // target.
            out.path = target.substr(0, queryStart);
            if (queryStart != std::string_view::npos) out.query = target.substr(queryStart + 1);
            continue;
        }
        auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        out.headers.emplace_back(std::string(line.substr(0, colon)),
                                 std::string(TrimLeft(line.substr(colon + 1))));
    }
}

}  // namespace

// When a header was sent more than once, the first one on the wire is returned.
std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualsIgnoringCase(key, name)) return value;
    return std::nullopt;
}

// Names keep their wire order and spelling, and repeated headers appear repeatedly.
std::vector<std::string> RecordedRequest::HeaderNames() const {
    std::vector<std::string> names;
    for (const auto& header : headers) names.push_back(header.first);
    return names;
}

// Serves each connection itself so it can see the bytes the library reads, and so no wait
// outlives a stop.
class LoopbackApi::Server : public httplib::Server {
public:
    // One handler takes every path for these methods, so the choice of answer is left to Lookup
    // instead of the library's routing.
    explicit Server(LoopbackApi& api) : api(api) {
        auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        Get(".*", serve);
        Post(".*", serve);
        Put(".*", serve);
        Delete(".*", serve);
        Patch(".*", serve);
        Options(".*", serve);
    }

    // Connection waits read this flag without taking the API's mutex, so it has to be atomic.
    std::atomic<bool> stopping = false;

private:
    // The stream handed to the library for one socket. It keeps a copy of what is read and gives
    // up its waits when the server stops.
    class Connection : public httplib::Stream {
    public:
        Connection(socket_t sock, Server& server) : sock(sock), server(server) {}

        bool is_readable() const override { return Wait(POLLIN, std::chrono::seconds(5)); }
        bool is_writable() const override { return Wait(POLLOUT, std::chrono::seconds(5)); }

        ssize_t read(char* data, size_t size) override {
            if (!is_readable()) return -1;
            ssize_t n = ::recv(sock, data, size, 0);
            // Only bytes really received are kept; 0 means the client closed and a negative result
            // is an error.
            if (n > 0) captured.append(data, static_cast<size_t>(n));
            return n;
        }

        ssize_t write(const char* data, size_t size) override {
            if (!is_writable()) return -1;
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; a SIGPIPE
            // would end the whole test process.
            return ::send(sock, data, size, MSG_NOSIGNAL);
        }

        void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
        void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
        socket_t socket() const override { return sock; }

        // Waits in short slices so a stop is seen at once.
        bool Wait(short events, std::chrono::milliseconds limit) const {
            auto deadline = std::chrono::steady_clock::now() + limit;
            while (!server.stopping) {
                pollfd fd{sock, events, 0};
                int ready = ::poll(&fd, 1, static_cast<int>(SLICE.count()));
                if (ready > 0) return true;
                // A signal that interrupts poll counts as an empty slice; any other error ends the
                // wait.
                if (ready < 0 && errno != EINTR) return false;
                if (std::chrono::steady_clock::now() >= deadline) return false;
            }
            return false;
        }

        // The client closed its end (or reset it) while we held the answer back.
        bool PeerGone() const {
            pollfd fd{sock, POLLIN, 0};
            // A zero timeout makes this a glance: nothing pending means the client is still there.
            if (::poll(&fd, 1, 0) <= 0) return false;
            if (fd.revents & (POLLHUP | POLLERR)) return true;
            char byte;
            // Peeking leaves the byte in place, so the start of a following request isn't lost. A
            // result of 0 is an orderly close, and waiting data means the client is alive.
            ssize_t n = ::recv(sock, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
            return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        }

        std::string captured;  // what the library has read of the current request

    private:
        void Address(bool remote, std::string& ip, int& port) const {
            sockaddr_storage address{};
            socklen_t length = sizeof(address);
            auto* raw = reinterpret_cast<sockaddr*>(&address);
            int result = remote ? ::getpeername(sock, raw, &length) : ::getsockname(sock, raw, &length);
            // The server binds to this address only, so it needs no lookup. The port falls back to
            // 0 if the socket call fails.
            ip = "127.0.0.1";
            port = result == 0 && address.ss_family == AF_INET
                       ? ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port)
                       : 0;
        }

        socket_t sock;
        Server& server;
    };

    // The library's handlers receive no stream, so the connection being served reaches Serve
    // through this pointer. It is per thread because connections are served on several threads,
    // and it is set only while process_request runs.
    static thread_local Connection* current;

    bool process_and_close_socket(socket_t sock) override {
        {
            Connection connection(sock, *this);
            size_t left = keep_alive_max_count_;
            // Each round waits for the next request on a kept-alive connection. It ends on the
            // idle limit, on a stop, or when the allowed number of requests is used up.
            while (left > 0 && connection.Wait(POLLIN, std::chrono::seconds(keep_alive_timeout_sec_))) {
                // Without this, the second request on a connection would be parsed with the first
                // one's head.
                connection.captured.clear();
                bool closed = false;
                current = &connection;
                // The second argument tells the library to close after this answer; with a maximum
                // of 1 that is already the first request.
                bool ok = process_request(connection, left == 1, closed, [](httplib::Request&) {});
                current = nullptr;
                if (!ok || closed) break;
                --left;
            }
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return true;
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        Connection& connection = *current;
        RecordedRequest record;
        ParseHead(connection.captured, record);
        // The body comes from the library, which has already undone any chunked transfer coding
        // that the captured bytes still carry.
        record.body = request.body;
        record.arrival = RecordedRequest::Clock::now();
        // The lookup must precede the recording, which moves the record away.
        auto answer = api.Lookup(record.method, record.path);
        auto index = api.Record(std::move(record));

        if (answer.hang || answer.held || answer.delaySeconds > 0) {
            // Both kinds wait without a deadline and ignore delaySeconds; only a held answer also
            // ends on ReleaseHeld.
            bool forever = answer.hang || answer.held;
            api.HoldBack(
                index, forever ? std::nullopt : std::optional<double>(answer.delaySeconds),
                [&connection] { return connection.PeerGone(); }, answer.held);
            // A held answer is never sent once the server stops: the connection just closes.
            if (stopping) ::shutdown(connection.socket(), SHUT_RDWR);
        }
        if (answer.delivery == ScriptedAnswer::Delivery::Unanswered) {
            // The library's answer then finds the connection gone, and it is closed.
            ::shutdown(connection.socket(), SHUT_RDWR);
            return;
        }
        if (answer.continueFirst) {
            static constexpr std::string_view INTERIM = "HTTP/1.1 100 Continue\r\n\r\n";
            // The interim response goes straight onto the stream, ahead of the final one that the
            // library writes after this handler returns.
            connection.write(INTERIM.data(), INTERIM.size());
        }

        response.status = answer.status;
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        // The content providers below run after Serve has returned, so they share ownership of the
        // body instead of referring to a local.
        auto body = std::make_shared<std::string>(answer.body);
        // An odd length puts the extra byte in the second part: 5 bytes are sent as 2 and 3.
        size_t half = body->size() / 2;
        switch (answer.delivery) {
            case ScriptedAnswer::Delivery::Whole:
                response.set_content(answer.body, answer.contentType);
                break;
            case ScriptedAnswer::Delivery::Chunked:
                response.set_chunked_content_provider(
                    answer.contentType, [body, half](size_t, httplib::DataSink& sink) {
                        sink.write(body->data(), half);
                        sink.write(body->data() + half, body->size() - half);
                        sink.done();
                        return true;
                    });
                break;
            case ScriptedAnswer::Delivery::Broken:
                // The full length is announced but only half is sent, so the client sees a body
                // that ends early.
                response.set_content_provider(body->size(), answer.contentType,
                                              [body, half](size_t, size_t, httplib::DataSink& sink) {
                                                  sink.write(body->data(), half);
                                                  return false;  // the library drops the connection
                                              });
                break;
            case ScriptedAnswer::Delivery::Unanswered:
                break;
            case ScriptedAnswer::Delivery::PauseHalfway:
                // The library calls this provider again with a higher offset until the announced
                // length is sent. For 10 bytes, the first call sends 5, and the second, at offset
                // 5, waits and sends the other 5. The connection may be captured by reference
                // because it outlives the process_request call in which the provider runs.
                response.set_content_provider(
                    body->size(), answer.contentType,
                    [this, body, half, index, pause = answer.pauseSeconds, &connection](
                        size_t offset, size_t, httplib::DataSink& sink) {
                        if (offset == 0) return sink.write(body->data(), half);
                        api.HoldBack(index, pause, [&connection] { return connection.PeerGone(); });
                        // Returning false after a stop makes the library drop the connection
                        // rather than send the rest.
                        return !stopping && sink.write(body->data() + offset, body->size() - offset);
                    });
                break;
        }
    }

    LoopbackApi& api;
};

thread_local LoopbackApi::Server::Connection* LoopbackApi::Server::current = nullptr;

LoopbackApi::LoopbackApi() = default;

// The server's threads use this object's members, so they must have ended before those are
// destroyed.
LoopbackApi::~LoopbackApi() {
    Stop();
}

void LoopbackApi::Start() {
    // Starting again is allowed: the old server is ended first, and the recorded requests and
    // scripted answers stay.
    Stop();
    {
        std::lock_guard lock(mutex);
        stopping = false;
    }
    server = std::make_unique<Server>(*this);
    server->set_keep_alive_max_count(keepAliveMaxCount);
    // Binding happens on the caller's thread, so the port is known once Start returns.
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("the loopback API found no free port");
    thread = std::thread([this] { server->listen_after_bind(); });
    // A stop before the accept loop runs would be lost.
    while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LoopbackApi::Stop() {
    if (!server) return;
    {
        // Setting the flag under the mutex keeps a waiter from missing it between its check and
        // its sleep.
        std::lock_guard lock(mutex);
        stopping = true;
        server->stopping = true;
    }
    stopSignal.notify_all();
    // The accept loop has to be told to end before the join, which would otherwise wait for it
    // forever.
    server->stop();
    if (thread.joinable()) thread.join();
    server.reset();
}

std::string LoopbackApi::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

// A second answer for the same method and path replaces the first, also while the server is
// running.
void LoopbackApi::Answer(std::string method, std::string path, ScriptedAnswer answer) {
    std::lock_guard lock(mutex);
    answers[{std::move(method), std::move(path)}] = std::move(answer);
}

void LoopbackApi::SetDefaultAnswer(ScriptedAnswer answer) {
    std::lock_guard lock(mutex);
    defaultAnswer = std::move(answer);
}

// Returns a copy, so the caller can go through it while further requests arrive.
std::vector<RecordedRequest> LoopbackApi::Requests() const {
    std::lock_guard lock(mutex);
    return requests;
}

std::size_t LoopbackApi::RequestCount() const {
    std::lock_guard lock(mutex);
    return requests.size();
}

std::size_t LoopbackApi::Record(RecordedRequest request) {
    std::lock_guard lock(mutex);
    requests.push_back(std::move(request));
    // The two lists must grow together, since HoldBack uses the returned index for both.
    releasesAtArrival.push_back(releases);
    return requests.size() - 1;
}

// The answer is copied out under the lock, so a later change of script doesn't affect a request
// already being served.
ScriptedAnswer LoopbackApi::Lookup(const std::string& method, const std::string& path) const {
    std::lock_guard lock(mutex);
    auto found = answers.find({method, path});
    return found == answers.end() ? defaultAnswer : found->second;
}

void LoopbackApi::ReleaseHeld() {
    {
        std::lock_guard lock(mutex);
        // A counter rather than a flag frees only requests that have already arrived. One recorded
        // at 0 goes on when the count turns 1; one recorded at 1 waits for the next release.
        ++releases;
    }
    stopSignal.notify_all();
}

// Blocks a request's thread until the client leaves, the server stops, the time is up or, for a
// held one, a release comes. The peerGone callback runs with the mutex locked, so it must not call
// methods that lock it again.
void LoopbackApi::HoldBack(std::size_t index, std::optional<double> seconds,
                           const std::function<bool()>& peerGone, bool held) {
    auto deadline = seconds ? RecordedRequest::Clock::now() +
                                  std::chrono::duration_cast<RecordedRequest::Clock::duration>(
                                      std::chrono::duration<double>(*seconds))
                            : RecordedRequest::Clock::time_point::max();
    std::unique_lock lock(mutex);
    for (;;) {
        // Checked first, so a client that went away before a release is seen as gone.
        if (peerGone()) {
            requests[index].dropped = true;
            return;
        }
        if (stopping || (held && releases != releasesAtArrival[index])) return;
        auto now = RecordedRequest::Clock::now();
        if (now >= deadline) return;
        // Nothing signals a client's departure, so the sleep is capped at one slice and the checks
        // repeat. With 3 milliseconds left until the deadline, it sleeps for at most those 3.
        stopSignal.wait_for(lock, std::min<RecordedRequest::Clock::duration>(SLICE, deadline - now));
    }
}

}  // namespace test
