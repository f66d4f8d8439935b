#pragma once
// Stand-in for the phone's picture picker: the picked picture reaches the app as a PNG or JPEG
// data URL, handed to whoever takes pictures at that moment. A shown form that takes pictures
// offers itself and withdraws when hidden; the latest offer still standing gets the picture.
//
//   host::PicturePicker::Offer(*this, [self](const std::string& dataUrl) { ... });
//   host::PicturePicker::PickFile("portrait.jpg");   // the player's pick-picture command
#include <filesystem>
#include <functional>
#include <string>

#include "host/core/Ref.h"

namespace host {

class PicturePicker {
public:
    using Receiver = std::function<void(const std::string& dataUrl)>;

    // A receiver lasts while `owner` lives and until it withdraws; a second offer of one owner
    // replaces its first.
    static void Offer(const Identity& owner, Receiver receiver);
    static void Withdraw(const Identity& owner);
    static bool HasReceiver();

    // Hands the data URL over as it is; false when nobody takes pictures now.
    static bool Pick(const std::string& dataUrl);
    // The file as a data URL of its kind, told by its first bytes. Empty when it was handed over;
    // otherwise why not (unreadable, neither PNG nor JPEG, nobody takes pictures).
    static std::string PickFile(const std::filesystem::path& file);
    // The file's bytes as a PNG or JPEG data URL; empty when it is neither or cannot be read.
    static std::string FileDataUrl(const std::filesystem::path& file);

    static void Reset();
};

}  // namespace host
