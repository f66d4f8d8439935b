/*
 * Keeps a chip's flag, its label colour and the list's selection in step: Switch changes them
 * together, and Apply in the subclass picks the hall or the tag call.
 */
#include "ui/exhibit/FilterChips.h"

void FilterChip::OnCreated() {
    tagText = GetObject().GetComponent<host::TextWidget>();
}

void FilterChip::OnEnabled() {
    // Goes through Switch instead of clearing the flag, so the list drops the filter and rebuilds
    // too.
    if (filterActive) Switch();
}

void FilterChip::Switch() {
    filterActive = !filterActive;
    if (tagText) tagText->color = filterActive ? activeTagColor : inactiveTagColor;
    if (UIExhibitListPanel* list = exhibitPanel.Get()) Apply(*list, filterActive);
}

void UISceneItem::Apply(UIExhibitListPanel& list, bool on) {
    if (on)
        list.SetSceneFilter(filterTag);
    else
        list.RemoveSceneFilter(filterTag);
}

void UITagItem::SetTagItem(UIExhibitListPanel& panel, std::shared_ptr<DBTag> tag) {
    exhibitPanel = &panel;
    filterTag = std::move(tag);
}

void UITagItem::Apply(UIExhibitListPanel& list, bool on) {
    if (on)
        list.SetTagFilter(filterTag);
    else
        list.RemoveTagFilter(filterTag);
}

HOST_COMPONENT(UISceneItem);
HOST_COMPONENT(UITagItem);
