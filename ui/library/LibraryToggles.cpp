// The library's type and theme toggles.
#include "ui/library/UILibrary.h"
#include "ui/library/UIThemeToggle.h"
#include "ui/library/UITypeItemFilter.h"

// The label is the bare type word until the library's first count arrives.
void UITypeItemFilter::SetItemFilter(UILibrary* owner, const std::string& type) {
    library = owner;
    itemType = type;
    Label(type);
}

void UITypeItemFilter::ApplyItemFilter(bool enabled) {
    if (UILibrary* owner = library.Get()) owner->SetTypeFilter(enabled, itemType);
}

void UITypeItemFilter::UpdateNameCount(int itemCount) {
    // Built from itemType, not from the present label, so counts do not pile up: Video with 3
    // items reads "Video (3)", and later "Video (1)".
    Label(itemType + " (" + std::to_string(itemCount) + ")");
}

void UITypeItemFilter::Label(std::string text) {
    if (itemText) itemText->text = std::move(text);
}

void UIThemeToggle::OnBeforeFirstFrame() {
    // Each theme starts out chosen. SetThemeItem must have run by then, or the call returns
    // without effect.
    SetThemeFilter(true);
}

void UIThemeToggle::SetThemeItem(UILibrary* owner, std::shared_ptr<DBTheme> theme) {
    libraryPanel = owner;
    filterTheme = std::move(theme);
    if (themeText && filterTheme) themeText->text = filterTheme->name;
}

void UIThemeToggle::SetThemeFilter(bool filterActive) {
    UILibrary* owner = libraryPanel.Get();
    if (!owner || !filterTheme) return;
    if (filterActive)
        owner->SetThemeFilter(filterTheme);
    else
        owner->RemoveThemeFilter(filterTheme);
}

HOST_COMPONENT(UITypeItemFilter);
HOST_COMPONENT(UIThemeToggle);
