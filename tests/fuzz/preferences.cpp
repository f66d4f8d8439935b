// Stored preferences read from a hostile file: whole numbers keep their value or are refused, before
// and after the next write; a section of the wrong kind is set aside; a change is read back after a
// restart.
#include "host/platform/Preferences.h"

#include <fstream>
#include <limits>

#include "host/core/Host.h"
#include "host/formats/Json.h"
#include "tests/fuzz/Harness.h"

namespace {

constexpr const char* WRITTEN_KEY = "fuzz.written";

// Every whole number the file's "ints" holds is read as itself or not at all, never wrapped.
void CheckWholeNumbers(const nlohmann::json& file) {
    if (!file.is_object() || !file.contains("ints") || !file["ints"].is_object()) return;
    for (const auto& [key, value] : file["ints"].items()) {
        if (!value.is_number_integer() || key == WRITTEN_KEY) continue;
        constexpr int unset = std::numeric_limits<int>::min();
        int read = host::Preferences::GetInt(key, unset);
        bool fits = value.is_number_unsigned()
                        ? value.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                        : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                              value.get<int64_t>() <= std::numeric_limits<int>::max();
        fuzz::Check(read == unset || (fits && read == value.get<int64_t>()),
                    "a whole number keeps its value or is refused");
    }
}

// A section that is there but not an object is set aside rather than dropped by the next write.
bool HasMalformedSection(const nlohmann::json& file) {
    if (!file.is_object()) return false;
    for (const char* section : {"strings", "ints"})
        if (file.contains(section) && !file[section].is_object()) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    auto text = fuzz::Text(data, size);
    auto folder = fuzz::FreshFolder("preferences");
    std::ofstream(folder / "preferences.json", std::ios::binary).write(text.data(), text.size());
    host::HostSettings settings;
    settings.packageDir = folder;
    settings.settingsDir = folder;
    host::Host host(settings);
    host::Preferences::Forget();
    auto file = host::json::Parse(text);
    bool malformedSection = file && HasMalformedSection(*file);

    host::Preferences::HasKey(WRITTEN_KEY);
    if (file) CheckWholeNumbers(*file);
    host::Preferences::SetString(WRITTEN_KEY, "written");
    host::Preferences::SetInt(WRITTEN_KEY, 7);
    host::Preferences::Forget();
    fuzz::Check(host::Preferences::GetString(WRITTEN_KEY) == "written",
                "a stored text is read after a restart");
    fuzz::Check(host::Preferences::GetInt(WRITTEN_KEY) == 7, "a stored number is read after a restart");
    if (file) CheckWholeNumbers(*file);
    if (malformedSection) {
        size_t files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
        fuzz::Check(files > 1, "a malformed section is set aside");
    }
    host::Preferences::Forget();
    return 0;
}
