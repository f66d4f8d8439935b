#pragma once
// What the visit commands share: how they print, how a number or a point reads, the screen
// they check.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

#include "app/VisitScript.h"
#include "host/core/Screen.h"
#include "host/formats/Text.h"

namespace visit {

template <class T>
bool Number(std::string_view text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Texts as printouts show them: in quotes, escaped, so no text can forge a line of its own.
using host::text::Quoted;

inline void Say(const std::string& line) {
    std::printf("  %s\n", line.c_str());
    std::fflush(stdout);
}

inline void Fail(const std::string& line) {
    std::printf("  failed: %s\n", line.c_str());
    std::fflush(stdout);
}

inline std::string PointText(host::Vector2 point) {
    char text[64];
    std::snprintf(text, sizeof text, "%g %g", point.x, point.y);
    return text;
}

inline std::string OffScreen(host::Vector2 point, ScreenSize screen) {
    return "the point " + PointText(point) + " is off the screen (" + std::to_string(screen.width) + "x" +
           std::to_string(screen.height) + ")";
}

inline ScreenSize CurrentScreen() {
    return {host::Screen::Width(), host::Screen::Height()};
}

// "$NAME" for an environment variable: a letter or "_", then letters, digits and "_".
inline bool IsVariable(std::string_view text) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (text.size() < 2 || text[0] != '$' || !letter(text[1])) return false;
    return std::all_of(text.begin() + 2, text.end(),
                       [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

}  // namespace visit
