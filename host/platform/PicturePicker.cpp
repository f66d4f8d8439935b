/*
 * Keeps the offered receivers in one static list and turns picture files into data URLs for the
 * newest of them. PickFile checks the file, encodes it through FileDataUrl and passes the text to
 * Pick, which calls the last entry of the list. Entries whose owner has died are dropped whenever
 * the list is consulted, so owners need not withdraw before they go.
 */
#include "host/platform/PicturePicker.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "host/assets/Resources.h"
#include "host/formats/Base64.h"

namespace host {
namespace {

struct Offered {
    // Shared, so the alive flag can still be read after the owner itself is gone.
    std::shared_ptr<LifeToken> owner;
    PicturePicker::Receiver receiver;
};

std::vector<Offered>& Receivers() {
    static std::vector<Offered> receivers;
    return receivers;
}

void DropGone() {
    std::erase_if(Receivers(), [](const Offered& o) { return !o.owner->alive; });
}

// Only the leading signature decides; the file's extension plays no part.
std::string_view MediaType(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return "image/png";
    if (bytes.starts_with("\xff\xd8\xff")) return "image/jpeg";
    return {};
}

}  // namespace

void PicturePicker::Offer(const Identity& owner, Receiver receiver) {
    // Keeps one entry per owner and moves a repeated offer to the end: after A, B, A the list is
    // B, A, and A gets the picture.
    Withdraw(owner);
    Receivers().push_back({owner.Token(), std::move(receiver)});
}

void PicturePicker::Withdraw(const Identity& owner) {
    std::erase_if(Receivers(), [&](const Offered& o) { return o.owner == owner.Token(); });
    DropGone();
}

bool PicturePicker::HasReceiver() {
    DropGone();
    return !Receivers().empty();
}

bool PicturePicker::Pick(const std::string& dataUrl) {
    // This also drops dead owners, so back() below has an entry and its owner is alive.
    if (!HasReceiver()) return false;
    // A copy: the receiver may withdraw or offer while it runs.
    Receiver receiver = Receivers().back().receiver;
    receiver(dataUrl);
    return true;
}

std::string PicturePicker::FileDataUrl(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) return {};
    std::string_view type = MediaType(*bytes);
    if (type.empty()) return {};
    return "data:" + std::string(type) + ";base64," +
           base64::Encode({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()});
}

std::string PicturePicker::PickFile(const std::filesystem::path& file) {
    std::error_code ec;
    // The error code overload reports failure without throwing; a folder counts as no file too.
    if (!std::filesystem::is_regular_file(file, ec)) return "no file " + file.string();
    std::string dataUrl = FileDataUrl(file);
    if (dataUrl.empty()) return file.string() + " is neither a PNG nor a JPEG file";
    if (!Pick(dataUrl)) return "no form takes a picture now";
    return {};
}

void PicturePicker::Reset() {
    Receivers().clear();
}

}  // namespace host
