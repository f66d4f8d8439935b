#pragma once
// Previous and next through the strip's thumbnails, stopping at both ends; the row scrolls when
// the selection leaves what is visible.
#include <tuple>
#include <vector>

#include "host/core/Object.h"
#include "host/scene/ComponentRegistry.h"
#include "ui/strip/ScrollRectSnap.h"
#include "ui/strip/UIEmbeddedMediaItem.h"

class UISnapScrollItemSwitcher : public host::Behaviour {
public:
    host::Ref<ScrollRectSnap> scrollRectSnap;
    std::vector<host::Ref<UIEmbeddedMediaItem>> items;
    int currentlyActiveItem = -1;

    void OnCreated() override;
    void OnBeforeFirstFrame() override;

    void UpdateItemList();
    void GoToNextItem();
    void GoToPreviousItem();
    void SwitchActiveItem(int direction);
    void PerformScrollingIfNeeded(int scrollingDirection);

    static constexpr auto Operations() {
        return std::make_tuple(
            host::Operation("GoToNextItem", &UISnapScrollItemSwitcher::GoToNextItem),
            host::Operation("GoToPreviousItem", &UISnapScrollItemSwitcher::GoToPreviousItem));
    }
};
