/*
 * Passes the link as message text to the platform's share sheet, under the fixed subject and
 * chooser title from the header.
 */
#include "content/SharingHelper.h"

#include "host/platform/ShareSheet.h"

void SharingHelper::ShareLinkToFacebook(const std::string& link) {
    host::ShareSheet::Show({.action = host::ShareSheet::ACTION_SEND,
                            .type = "text/plain",
                            .subject = SHARE_SUBJECT,
                            .text = link,
                            .chooserTitle = CHOOSER_TITLE});
}
