#pragma once
// Pictures handed over inline, as a picture picker hands them: PNG or JPEG data URLs.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "host/core/Object.h"
#include "host/media/Sprite.h"

class GetImage {
public:
    static constexpr std::string_view s_dataUrlPrefix = "data:image/png;base64,";
    static constexpr std::string_view s_dataUrlPrefixJpeg = "data:image/jpeg;base64,";

    // The picture over a new texture, or nothing (logged). Not cached: the caller owns the
    // picture and its texture.
    static host::Sprite* ImageDataToSprite(std::string_view dataUrl);

    // The test stand-in for the platform's picture picker: the file at `testPicturePath` (no
    // bytes when there is none) as a JPEG data URL, handed to the operation `callbackFuncName`
    // of the behaviours on `target`.
    static void GetImageFromUserAsync(host::Object* target, const std::string& callbackFuncName);

    // Setting: the picked file of the stand-in.
    static inline std::filesystem::path testPicturePath = "picked_picture.jpg";
    // Runs the operation named `operation` of the behaviours on `target` with a text.
    static void RunOperationByName(host::Object& target, const std::string& operation,
                                   const std::string& argument);
    // How the picked picture is handed over; tests may listen in.
    static inline std::function<void(host::Object& target, const std::string& operation,
                                     const std::string& argument)>
        runOperation = RunOperationByName;
};
