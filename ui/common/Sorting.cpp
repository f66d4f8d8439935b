#include "ui/common/Sorting.h"

#include "content/LocalizationText.h"

namespace ui {

std::string ListLocale() {
    return LocalizationText::Language();
}

NameFilter::NameFilter(std::string_view filter, std::string locale)
    : locale(std::move(locale)), lowered(host::text::ToLower(filter, this->locale)) {}

bool NameFilter::Passes(std::string_view name) const {
    return lowered.empty() || host::text::ToLower(name, locale).find(lowered) != std::string::npos;
}

}  // namespace ui
