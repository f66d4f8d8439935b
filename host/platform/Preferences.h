#pragma once
// Stored preferences: texts and whole numbers by key, kept in a file in the settings folder so
// they survive a restart. Every change is written at once.
#include <map>
#include <string>
#include <string_view>

namespace host {

class Preferences {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Drops what was read, so the next access reads the file again (a new host, a restart).
    static void Forget();
};

}  // namespace host
