#include "host/platform/Preferences.h"

#include <nlohmann/json.hpp>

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

const nlohmann::json* ObjectMember(const nlohmann::json& doc, const char* key) {
    auto found = doc.find(key);
    return found != doc.end() && found->is_object() ? &*found : nullptr;
}

Store& Loaded() {
    Store& s = TheStore();
    auto file = PreferencesFile();
    if (s.loaded && s.file == file) return s;
    s = Store{};
    s.loaded = true;
    s.file = file;
    if (file.empty()) return s;
    auto text = ReadFile(file);
    if (!text) return s;
    // The host's reader bounds the nesting, so no file can run the stack out.
    auto doc = json::Parse(*text);
    if (!doc || !doc->is_object()) {
        SetAside(file);
        return s;
    }
    if (const auto* strings = ObjectMember(*doc, "strings"))
        for (const auto& [k, v] : strings->items())
            if (v.is_string()) s.strings[k] = v.get<std::string>();
    if (const auto* ints = ObjectMember(*doc, "ints"))
        for (const auto& [k, v] : ints->items())
            if (v.is_number_integer()) s.ints[k] = v.get<int>();
    return s;
}

void Save(const Store& s) {
    if (s.file.empty()) return;
    nlohmann::json doc = {{"strings", s.strings}, {"ints", s.ints}};
    if (!WriteFileAtomically(s.file, doc.dump(2))) log::Warning("Stored preferences could not be written");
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
