#include "ui/common/Sorting.h"

#include "content/LocalizationText.h"

namespace ui {

std::string ListLocale() {
    return LocalizationText::Language();
}

bool ContainsIgnoringCase(std::string_view text, std::string_view filter, std::string_view locale) {
    if (filter.empty()) return true;
    return host::text::ToLower(text, locale).find(host::text::ToLower(filter, locale)) != std::string::npos;
}

}  // namespace ui
