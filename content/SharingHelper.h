#pragma once
// Hands a link to the phone's share sheet as plain text; the visitor picks the app that sends it.
#include <string>

class SharingHelper {
public:
    static constexpr const char* SHARE_SUBJECT = "Morvane";
    static constexpr const char* CHOOSER_TITLE = "Share with";

    // Offers every app that takes plain text, whatever the name says.
    static void ShareLinkToFacebook(const std::string& link);
};
