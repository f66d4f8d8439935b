#pragma once
// Plain requests to the content API, each a frame task that its caller awaits: a GET, a POST of
// JSON text and a DELETE of a list of ids. When a request ends, however it ends, the callback gets
// the status (0 when no answer came) and the body text, once; a failure is then logged as two
// warnings. Nothing is kept between requests and nothing is retried.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/core/Task.h"
#include "host/net/HttpClient.h"

class WebHelper {
public:
    // Over the whole request, from sending to the last byte of the answer.
    static constexpr int TIMEOUT_TIME = 5;
    // What callers treat as success; the helper itself never looks at it.
    static constexpr int64_t SUCCESS_CODE = 200;
    static constexpr const char* PARSE_ERROR_MESSAGE = "Error parsing the message";

    using ReceivedCallback = std::function<void(int64_t code, const std::string& text)>;
    // nullopt sends no "Authorization"; any text, the empty one too, sends "Bearer " + token.
    using Token = std::optional<std::string>;

    static host::Task DownloadData(std::string loadOptions, ReceivedCallback recievedCallback,
                                   Token token = std::nullopt);
    // POSTs `data` as a UTF-8 JSON body.
    static host::Task UploadData(std::string loadOptions, std::string data, ReceivedCallback recievedCallback,
                                 Token token = std::nullopt);
    // DELETEs `loadOptions` followed by the ids joined with ",".
    static host::Task DeleteData(std::string loadOptions, std::vector<int> data,
                                 ReceivedCallback recievedCallback, Token token = std::nullopt);

    // The server's "message" from an error body: PARSE_ERROR_MESSAGE when the body is missing or is
    // no JSON, empty when it parses but has no "message".
    static std::string GetFailureMessage(const std::string& messageData);

private:
    static host::Task Send(host::HttpMethod method, std::string url, std::optional<std::string> body,
                           ReceivedCallback recievedCallback, Token token);
};
