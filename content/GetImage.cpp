/*
 * Turns base64 data URLs into sprites, and a picture file into such a URL that is handed to a
 * named operation on a target object.
 */
#include "content/GetImage.h"

#include "host/assets/Resources.h"
#include "host/core/Log.h"
#include "host/formats/Base64.h"
#include "host/scene/ComponentRegistry.h"

host::Sprite* GetImage::ImageDataToSprite(std::string_view dataUrl) {
    std::string_view payload;
    // The prefix must match exactly at the start; what follows it is taken as pure base64.
    if (dataUrl.starts_with(s_dataUrlPrefix)) {
        payload = dataUrl.substr(s_dataUrlPrefix.size());
    } else if (dataUrl.starts_with(s_dataUrlPrefixJpeg)) {
        payload = dataUrl.substr(s_dataUrlPrefixJpeg.size());
    } else {
        // The data itself stays out of the log.
        host::log::Error("Error getting image:(a data URL of " + std::to_string(dataUrl.size()) +
                         " characters)");
        return nullptr;
    }
    auto bytes = host::base64::Decode(payload);
    host::Texture* texture = host::Texture::Create(1, 1);
    // The order matters: bytes and texture are both tested before LoadImage uses them.
    if (!bytes || !texture || !texture->LoadImage(*bytes)) {
        host::Destroy(texture);
        host::log::Error("could not decode image");
        return nullptr;
    }
    // The sprite refers to the new texture, so whoever disposes of the picture has two objects to
    // destroy.
    return host::Sprite::Create(texture);
}

void GetImage::RunOperationByName(host::Object& target, const std::string& operation,
                                  const std::string& argument) {
    host::SendMessage(target, operation, argument);
}

void GetImage::GetImageFromUserAsync(host::Object* target, const std::string& callbackFuncName) {
    std::string bytes;
    std::error_code ec;
    // The error_code overload reports a failed check as false instead of throwing. Without a
    // readable file, bytes stays empty and the target receives the bare prefix.
    if (std::filesystem::is_regular_file(testPicturePath, ec))
        if (auto read = host::ReadFile(testPicturePath)) bytes = std::move(*read);
    const std::string dataUrl =
        std::string(s_dataUrlPrefixJpeg) +
        host::base64::Encode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    // A target that is null or no longer alive ends the call silently, whereas a missing runner is
    // logged.
    if (!target || !target->IsAlive()) return;
    if (!runOperation) {
        host::log::Warning("No operation runner to hand the picked picture to " + callbackFuncName);
        return;
    }
    runOperation(*target, callbackFuncName, dataUrl);
}
