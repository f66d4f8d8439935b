#pragma once
// Packaged text resources, read by name from the app package folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class Resources {
public:
    // The text of the resource `name` ("db_local", "LocalizationText"): the package file of that name,
    // with or without one of the extensions .json, .txt, .xml. Nothing when there is none or the
    // name is not a plain file name.
    static std::optional<std::string> LoadText(std::string_view name);
    static std::optional<std::filesystem::path> Find(std::string_view name);
    // The text of a package file by its path from the package folder ("interface/Library.json"),
    // each piece between the "/" a safe name; nothing when there is no such file.
    static std::optional<std::string> LoadFile(std::string_view path);

    // Letters, digits, '_', '-' and '.', no "..": names from content can never leave the package.
    static bool IsSafeName(std::string_view name);
};

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Writes through a temporary file and a rename, so a crash never leaves half a file.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace host
