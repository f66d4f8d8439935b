/*
 * Fetches a localised text and writes a count over each mark in it.
 */
#include "ui/exhibit/CountText.h"

#include "content/LocalizationText.h"

namespace ui {

std::string CountText(std::string_view key, int n) {
    static constexpr std::string_view MARK = "%NUMBER%";
    std::string text = LocalizationText::GetText(key);
    const std::string number = std::to_string(n);
    // The search resumes behind the inserted digits, so they are not scanned again.
    for (size_t at = text.find(MARK); at != std::string::npos; at = text.find(MARK, at + number.size()))
        text.replace(at, MARK.size(), number);
    return text;
}

}  // namespace ui
