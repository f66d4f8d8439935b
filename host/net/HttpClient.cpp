/*
 * Sends HTTP requests through one shared libcurl multi handle without blocking the frame loop.
 * Send checks the address and headers, builds a Transfer and hands it to curl; Pump then drives
 * the running transfers and passes each finished one to End, which stores status and error and
 * frees the Transfer. Refusals and a shutdown also go through End, so a caller looks in one place
 * for the result. The shared state has no lock, so these calls belong on one thread.
 */
#include "host/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "host/core/Host.h"

namespace host {
namespace {

// State shared by all requests. The pointers in inFlight own nothing: Send adds a request once
// curl has accepted it, and the Transfer's destructor takes it out again.
struct ClientState {
    CURLM* multi = nullptr;
    std::size_t maxBodyBytes = HttpClient::MAX_BODY_BYTES;
    std::vector<HttpRequest*> inFlight;
    Host* host = nullptr;  // the host whose frame pumps us
};

ClientState& State() {
    static ClientState state;
    return state;
}

CURLM* Multi() {
    auto& state = State();
    if (!state.multi) {
        // A static, so the global set-up runs once even though Shutdown drops the multi handle and
        // a later request makes a new one.
        static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        (void)initialised;
        state.multi = curl_multi_init();
    }
    return state.multi;
}

// The host pumps the client in its frame step, after the every-frame calls and before it
// resumes tasks, so a task awaiting a request goes on in the very step that sees it end.
void AttachToHost() {
    auto& state = State();
    // The pump and hook are added once per host. The hook clears the pointer, so a later host is
    // attached afresh even if it lands at the same address.
    if (!Host::Exists() || state.host == &Host::Current()) return;
    state.host = &Host::Current();
    state.host->AddPump([] { HttpClient::Pump(); });
    state.host->AddShutdownHook([] {
        HttpClient::Shutdown();
        State().host = nullptr;
    });
}

// The four-iterator std::equal also compares lengths, so "http" does not match "https". The casts
// matter because tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Only the web is reached: no file:, no ftp:, nothing curl would guess a scheme for.
bool HasWebScheme(std::string_view url) {
    auto end = url.find("://");
    if (end == std::string_view::npos) return false;
    auto scheme = url.substr(0, end);
    return EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https");
}

std::string BodyLimitText(std::size_t limit) {
    return "Answer body larger than the limit of " + std::to_string(limit) + " bytes";
}

}  // namespace

// The curl side of one request, owned by that request. Curl keeps raw pointers to this object, its
// error buffer and its header list, so it must stay at one address until the easy handle is gone.
struct HttpRequest::Transfer {
    HttpRequest& request;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string statusLine;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    bool added = false;

    explicit Transfer(HttpRequest& request) : request(request), easy(curl_easy_init()) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // Only a transfer curl accepted is in the multi handle and in inFlight. It has to leave
        // the multi handle before the easy handle is cleaned up.
        if (added) {
            curl_multi_remove_handle(State().multi, easy);
            auto& inFlight = State().inFlight;
            inFlight.erase(std::remove(inFlight.begin(), inFlight.end(), &request), inFlight.end());
        }
        curl_easy_cleanup(easy);
        // Freed after the easy handle, because curl uses the list without copying it.
        curl_slist_free_all(headerList);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& self = *static_cast<Transfer*>(user);
        size_t bytes = size * count;
        // Tested before appending, so the stored body never passes the limit: with a limit of 100
        // and 90 bytes held, a chunk of 20 is refused whole.
        if (self.request.answer.size() + bytes > self.maxBodyBytes) {
            self.tooLarge = true;
            return 0;  // curl ends the transfer with a write error
        }
        self.request.answer.append(data, bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto& self = *static_cast<Transfer*>(user);
        std::string_view line(data, size * count);
        // The last status line wins: interim 1xx answers come first.
        if (line.starts_with("HTTP/")) {
            // "HTTP/1.1 404 Not Found" arrives with its line ending, and an HTTP/2 line such as
            // "HTTP/2 404 " with a trailing blank. Both are cut because the line may become the
            // error text.
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
                line.remove_suffix(1);
            self.statusLine = line;
        }
        // Any other count would make curl abort the transfer.
        return size * count;
    }

    void AddHeaderLine(const std::string& line) { headerList = curl_slist_append(headerList, line.c_str()); }

    void Configure() {
        const auto& r = request;
        // Copied when the request is sent, so a later SetMaxBodyBytes does not affect transfers
        // already running.
        maxBodyBytes = State().maxBodyBytes;
        // Lets Pump get from curl's easy handle back to this object.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_VERBOSE, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Redirects are not followed: a 302 is handed to the caller as the answer, with no error
        // text.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        // Ends the transfer early when the server announces too large a body. OnBody still has to
        // count, since an answer may come without a length.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
        if (r.timeout) {
            // 1.5 seconds become 1500 ms. A timeout of 0.0004 rounds to 0, which curl reads as no
            // timeout at all, hence the minimum of 1.
            auto ms = std::max(1LL, std::llround(*r.timeout * 1000.0));
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(ms));
        }

        // curl sends a request again, unasked, when a reused connection dies before any answer;
        // a server may have acted on a post by then. A post takes a connection of its own, so it
        // goes out once.
        if (r.method == HttpMethod::Post) curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);

        // Post and Put count as having a body even when it is empty, so curl announces a length of
        // 0.
        bool hasBody = !r.body.empty() || r.method == HttpMethod::Post || r.method == HttpMethod::Put;
        if (hasBody) {
            // The explicit size lets a body contain NUL bytes. Curl does not copy the data, so the
            // request's body must stay unchanged until the transfer ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
        }
        // Setting the post fields turns the request into a POST, so any other method, even a Get
        // with a body, must be named here.
        if (r.method != HttpMethod::Get || hasBody)
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, MethodName(r.method));

        bool hasAccept = false, hasContentType = false;
        for (const auto& [name, value] : r.headers) {
            hasAccept = hasAccept || EqualsIgnoringCase(name, "Accept");
            hasContentType = hasContentType || EqualsIgnoringCase(name, "Content-Type");
            // "Name;" is curl's way to send a header with an empty value.
            AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
        }
        // A request carries exactly the headers it was given: none of curl's defaults.
        if (!hasAccept) AddHeaderLine("Accept:");
        // For post fields curl would add a form content type of its own; a name with nothing after
        // the colon removes such a default.
        if (hasBody && !hasContentType) AddHeaderLine("Content-Type:");
        AddHeaderLine("Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    }

    // Status and error text of a finished transfer.
    std::pair<long long, std::string> Outcome(CURLcode result) const {
        // CURLE_OK means an answer arrived, not that it was a good one: 204 gives an empty text,
        // while 404 gives its status line as the error.
        if (result == CURLE_OK) {
            long code = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
            if (code < 400) return {code, {}};
            return {code, statusLine.empty() ? "HTTP error " + std::to_string(code) : statusLine};
        }
        // A body refused by OnBody reaches this point as a plain write error, so the flag is what
        // identifies the real cause.
        if (tooLarge || result == CURLE_FILESIZE_EXCEEDED) return {0, BodyLimitText(maxBodyBytes)};
        return {0, errorBuffer[0] ? errorBuffer : curl_easy_strerror(result)};
    }
};

std::shared_ptr<HttpRequest> HttpRequest::Create(HttpMethod method, std::string url) {
    return std::shared_ptr<HttpRequest>(new HttpRequest(method, std::move(url)));
}

HttpRequest::HttpRequest(HttpMethod method, std::string url) : method(method), url(std::move(url)) {}

// Defined here, where Transfer is a complete type. Destroying a running request destroys its
// Transfer too, which withdraws it from curl and from inFlight.
HttpRequest::~HttpRequest() = default;

void HttpRequest::AddHeader(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
}

bool HttpRequest::IsHeaderSafe(std::string_view text) {
    // The length of 3 is given because the literal would otherwise end at its NUL, and that byte
    // would go unchecked.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

void HttpRequest::SetBody(std::string bytes) {
    body = std::move(bytes);
}

std::span<const std::uint8_t> HttpRequest::Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(answer.data()), answer.size()};
}

float HttpRequest::DownloadProgress() const {
    // Any answer counts as complete, a 404 included; a request that ended without one reports 0.
    if (done) return status > 0 ? 1.0f : 0.0f;
    if (!transfer) return 0.0f;
    curl_off_t length = -1;
    curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Curl gives -1 while the length is unknown. With 250 of 1000 bytes received the result is
    // 0.25.
    if (length <= 0) return 0.0f;
    return std::min(1.0f,
                    static_cast<float>(static_cast<double>(answer.size()) / static_cast<double>(length)));
}

// The one place a request becomes done. It frees the Transfer, so a caller must not use its
// Transfer pointer afterwards.
void HttpRequest::End(long long answerStatus, std::string errorText) {
    status = answerStatus;
    error = std::move(errorText);
    if (status == 0) answer.clear();  // no answer: nothing half-received reaches the caller
    done = true;
    transfer.reset();
}

void HttpRequest::Send() {
    if (sent) return;
    // Set before the checks, so a refused request cannot be sent again either.
    sent = true;
    if (!HasWebScheme(url)) {
        End(0, "Refused address: only http and https are fetched");
        return;
    }
    for (const auto& [name, value] : headers) {
        if (!IsHeaderSafe(name) || !IsHeaderSafe(value)) {
            End(0, "Refused header: a header name or value holds CR, LF or NUL");
            return;
        }
    }
    AttachToHost();
    auto* multi = Multi();
    transfer = std::make_unique<Transfer>(*this);
    if (!transfer->easy || !multi) {
        End(0, "The HTTP client could not start a transfer");
        return;
    }
    transfer->Configure();
    if (curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
        End(0, "The HTTP client could not start a transfer");
        return;
    }
    // Set only after curl took the handle; on the failure paths above, the destructor therefore
    // leaves the multi handle and inFlight alone.
    transfer->added = true;
    State().inFlight.push_back(this);
    // Start connecting now rather than at the next pump; endings are still only noticed there.
    int running = 0;
    curl_multi_perform(multi, &running);
}

void HttpClient::Pump() {
    auto& state = State();
    if (!state.multi || state.inFlight.empty()) return;
    int running = 0;
    curl_multi_perform(state.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpRequest::Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (!transfer) continue;
        // The result is read and the text copied before End, because removing the handle
        // invalidates curl's message and End frees the buffers the text came from.
        auto [code, text] = transfer->Outcome(message->data.result);
        transfer->request.End(code, std::move(text));  // frees the transfer
    }
}

void HttpClient::Shutdown() {
    auto& state = State();
    // End destroys the Transfer, which removes the entry from inFlight, so the loop runs out. The
    // multi handle is cleaned up only once no transfer is left in it.
    while (!state.inFlight.empty())
        state.inFlight.back()->End(0, "Request aborted: the HTTP client shut down");
    if (state.multi) curl_multi_cleanup(state.multi);
    state.multi = nullptr;
    state.maxBodyBytes = MAX_BODY_BYTES;
}

const char* MethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
    }
    // Reached only by a value outside the enumeration.
    return "GET";
}

std::vector<const HttpRequest*> HttpClient::SendsInFlight() {
    std::vector<const HttpRequest*> sends;
    // A request without a timeout is left out, since FinishSends could otherwise wait on it
    // forever.
    for (const HttpRequest* request : State().inFlight)
        if (request->Method() != HttpMethod::Get && request->Timeout()) sends.push_back(request);
    return sends;
}

void HttpClient::FinishSends() {
    auto& state = State();
    // The list is built anew each round because Pump ends requests. Gets in flight advance too,
    // but do not prolong the wait.
    while (!SendsInFlight().empty()) {
        // Wakes as soon as a transfer has something to do; the time-outs bound the whole wait.
        curl_multi_poll(state.multi, nullptr, 0, 100, nullptr);
        Pump();
    }
}

std::size_t HttpClient::InFlightCount() {
    return State().inFlight.size();
}

std::vector<const HttpRequest*> HttpClient::InFlightRequests() {
    const auto& inFlight = State().inFlight;
    return {inFlight.begin(), inFlight.end()};
}

void HttpClient::SetMaxBodyBytes(std::size_t bytes) {
    State().maxBodyBytes = bytes;
}

std::size_t HttpClient::MaxBodyBytes() {
    return State().maxBodyBytes;
}

Until WhenDone(const std::shared_ptr<HttpRequest>& request) {
    // A weak pointer keeps the wait from holding the request alive. If the last handle is
    // released, the wait ends instead of hanging.
    return Until([weak = std::weak_ptr<HttpRequest>(request)] {
        auto r = weak.lock();
        return !r || r->IsDone();
    });
}

}  // namespace host
