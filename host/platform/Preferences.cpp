#include "host/platform/Preferences.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "host/assets/Resources.h"
#include "host/core/Host.h"
#include "host/core/Log.h"
#include "host/formats/Json.h"

namespace host {
namespace {

struct Store {
    bool loaded = false;
    std::filesystem::path file;
    std::map<std::string, std::string, std::less<>> strings;
    std::map<std::string, int, std::less<>> ints;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::filesystem::path PreferencesFile() {
    if (!Host::Exists() || Host::Current().Settings().settingsDir.empty()) return {};
    return Host::Current().Settings().settingsDir / "preferences.json";
}

// A file that cannot be read is moved out of the way, so it is neither read again at every start
// nor overwritten by the next change: whoever wants to look at it still can.
void SetAside(const std::filesystem::path& file) {
    auto aside = file;
    aside += ".unreadable";
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        log::Warning("Stored preferences could not be read nor set aside; starting afresh");
    } else {
        log::Warning("Stored preferences could not be read; set aside as " + aside.filename().string() +
                     ", starting afresh");
    }
}

// A whole number that fits an int; anything else (a fraction, a number beyond 32 bits) is refused
// rather than wrapped.
std::optional<int> WholeNumber(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())) return value.get<int>();
    } else if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    return std::nullopt;
}

// Takes what the file holds in the store's shape; false when anything was left out (a section
// that is not an object, an entry of the wrong kind, a section the store does not know).
bool Take(const nlohmann::json& doc, Store& s) {
    bool whole = true;
    for (const auto& [section, entries] : doc.items()) {
        const bool strings = section == "strings", ints = section == "ints";
        if ((!strings && !ints) || !entries.is_object()) {
            whole = false;
            continue;
        }
        for (const auto& [key, value] : entries.items()) {
            if (strings && value.is_string()) {
                s.strings[key] = value.get<std::string>();
            } else if (auto number = ints ? WholeNumber(value) : std::nullopt) {
                s.ints[key] = *number;
            } else {
                whole = false;
            }
        }
    }
    return whole;
}

void Save(const Store& s);

// What could not be read goes with a copy of the whole file, and the file keeps the rest, so the
// next write drops nothing that was never looked at.
void SetAsidePart(const std::filesystem::path& file, const Store& s) {
    auto aside = file;
    aside += ".unreadable";
    std::error_code error;
    std::filesystem::copy_file(file, aside, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        log::Warning("Stored preferences hold entries that cannot be read and could not be set aside");
        return;
    }
    log::Warning("Stored preferences hold entries that cannot be read; set aside as " +
                 aside.filename().string() + ", keeping the rest");
    Save(s);
}

Store& Loaded() {
    Store& s = TheStore();
    auto file = PreferencesFile();
    if (s.loaded && s.file == file) return s;
    s = Store{};
    s.loaded = true;
    s.file = file;
    if (file.empty()) return s;
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) return s;
    // Something else under the name (a folder) is unreadable as well.
    auto text = std::filesystem::is_regular_file(status) ? ReadFile(file) : std::nullopt;
    // The host's reader bounds the nesting, so no file can run the stack out.
    auto doc = text ? json::Parse(*text) : std::nullopt;
    if (!doc || !doc->is_object()) {
        SetAside(file);
        return s;
    }
    if (!Take(*doc, s)) SetAsidePart(file, s);
    return s;
}

void Save(const Store& s) {
    if (s.file.empty()) return;
    nlohmann::json doc = {{"strings", s.strings}, {"ints", s.ints}};
    // A text that is not UTF-8 is written with replacement characters rather than thrown at.
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!WriteFileAtomically(s.file, text)) log::Warning("Stored preferences could not be written");
}

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    auto& s = Loaded();
    auto it = s.strings.find(key);
    return it != s.strings.end() ? it->second : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    auto& s = Loaded();
    auto it = s.ints.find(key);
    return it != s.ints.end() ? it->second : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    auto& s = Loaded();
    s.strings[std::string(key)] = std::string(value);
    Save(s);
}

void Preferences::SetInt(std::string_view key, int value) {
    auto& s = Loaded();
    s.ints[std::string(key)] = value;
    Save(s);
}

bool Preferences::HasKey(std::string_view key) {
    auto& s = Loaded();
    return s.strings.count(key) || s.ints.count(key);
}

void Preferences::DeleteKey(std::string_view key) {
    auto& s = Loaded();
    if (auto it = s.strings.find(key); it != s.strings.end()) s.strings.erase(it);
    if (auto it = s.ints.find(key); it != s.ints.end()) s.ints.erase(it);
    Save(s);
}

void Preferences::Forget() {
    TheStore() = Store{};
}

}  // namespace host
