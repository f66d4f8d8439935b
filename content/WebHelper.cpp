/*
 * Turns the three public calls into one coroutine, Send, which builds the request, waits for its
 * end and reports the result. Strings, callback and token are passed by value and moved along, so
 * they live in Send's own frame during the wait and the caller's copies may go. Send has no return
 * value, so a caller learns the outcome only through its callback.
 */
#include "content/WebHelper.h"

#include <utility>

#include "host/core/Log.h"
#include "host/formats/Json.h"

host::Task WebHelper::DownloadData(std::string loadOptions, ReceivedCallback recievedCallback, Token token) {
    return Send(host::HttpMethod::Get, std::move(loadOptions), std::nullopt, std::move(recievedCallback),
                std::move(token));
}

host::Task WebHelper::UploadData(std::string loadOptions, std::string data, ReceivedCallback recievedCallback,
                                 Token token) {
    return Send(host::HttpMethod::Post, std::move(loadOptions), std::move(data), std::move(recievedCallback),
                std::move(token));
}

host::Task WebHelper::DeleteData(std::string loadOptions, std::vector<int> data,
                                 ReceivedCallback recievedCallback, Token token) {
    // The comma goes before each id but the first, so 4, 7, 9 appends "4,7,9".
    for (size_t i = 0; i < data.size(); ++i) {
        if (i > 0) loadOptions += ',';
        loadOptions += std::to_string(data[i]);
    }
    return Send(host::HttpMethod::Delete, std::move(loadOptions), std::nullopt, std::move(recievedCallback),
                std::move(token));
}

host::Task WebHelper::Send(host::HttpMethod method, std::string url, std::optional<std::string> body,
                           ReceivedCallback recievedCallback, Token token) {
    // Held only by this frame: a task stopped while it waits releases the request, which aborts it.
    auto request = host::HttpRequest::Create(method, url);
    request->SetTimeout(TIMEOUT_TIME);
    // Tests whether there is a body, not whether it has text: an empty string from UploadData
    // still gets its Content-Type.
    if (body) {
        request->SetBody(std::move(*body));
        request->AddHeader("Content-Type", "application/json");
    }
    if (method != host::HttpMethod::Get) request->AddHeader("Accept", "application/json");
    if (token) request->AddHeader("Authorization", "Bearer " + *token);
    request->Send();
    co_await host::WhenDone(request);

    // Calling an empty std::function would throw, so the callback is optional. It runs before the
    // failure check and therefore sees error answers too.
    if (recievedCallback) recievedCallback(request->Status(), request->Text());
    if (request->IsNetworkError() || request->IsHttpError()) {
        host::log::Warning(std::to_string(request->Status()) + " " + host::WithoutUserInfo(url) + " " +
                           request->Error());
        host::log::Warning(GetFailureMessage(request->Text()));
    }
}

std::string WebHelper::GetFailureMessage(const std::string& messageData) {
    auto tree = host::json::Parse(messageData);
    if (!tree) return PARSE_ERROR_MESSAGE;
    // Valid JSON such as [1] has no members to look up, so it gives an empty text, not the parse
    // error.
    if (!tree->is_object()) return {};
    auto found = tree->find("message");
    if (found == tree->end()) return {};
    return host::json::TextOf(*found).value_or(std::string());
}
