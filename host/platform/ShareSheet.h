#pragma once
// Stand-in for the phone's share sheet: receives what the app hands the platform to share as text
// (the intent's action, type, subject and text, and the chooser's title) and records it. Nothing
// comes back to the app, as with the real sheet.
#include <functional>
#include <string>
#include <vector>

namespace host {

struct ShareRequest {
    std::string action;
    std::string type;
    std::string subject;
    std::string text;
    std::string chooserTitle;
};

class ShareSheet {
public:
    static constexpr const char* ACTION_SEND = "ACTION_SEND";

    // Opens the chooser over the app; returns at once.
    static void Show(ShareRequest request);

    static const std::vector<ShareRequest>& Requests();
    // Told of every request as it arrives (the player prints it); null removes it.
    static void SetListener(std::function<void(const ShareRequest&)> listener);
    static void Reset();
};

}  // namespace host
