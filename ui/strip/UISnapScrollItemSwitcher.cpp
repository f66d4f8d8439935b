/*
 * Moves the selection one thumbnail at a time and keeps it in view. Each step rereads the items,
 * finds the framed one, moves the frame to its neighbour and then asks the snapper to scroll if
 * needed. The frame itself is the record of the selection, so a click or refill between two steps
 * is taken into account.
 */
#include "ui/strip/UISnapScrollItemSwitcher.h"

void UISnapScrollItemSwitcher::OnCreated() {
    scrollRectSnap = GetObject().GetComponent<ScrollRectSnap>();
}

void UISnapScrollItemSwitcher::OnBeforeFirstFrame() {
    items.clear();
    UpdateItemList();
}

void UISnapScrollItemSwitcher::UpdateItemList() {
    if (!scrollRectSnap || !scrollRectSnap->ContentTransform()) return;
    host::Object& content = scrollRectSnap->ContentTransform()->GetObject();
    // Read afresh at every call: pooled rows come back in a new order and hidden ones keep the
    // media of the athlete before, so a count that matches says nothing.
    items.clear();
    for (UIEmbeddedMediaItem* item : content.GetComponentsInChildren<UIEmbeddedMediaItem>())
        items.emplace_back(item);
}

void UISnapScrollItemSwitcher::GoToNextItem() {
    UpdateItemList();
    SwitchActiveItem(+1);
}

void UISnapScrollItemSwitcher::GoToPreviousItem() {
    UpdateItemList();
    SwitchActiveItem(-1);
}

void UISnapScrollItemSwitcher::SwitchActiveItem(int direction) {
    // With nothing framed this stays -1, so next selects item 0, while previous arrives at -2 and
    // selects nothing.
    currentlyActiveItem = -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->IsFramed()) {
            currentlyActiveItem = static_cast<int>(i);
            break;
        }
    const int next = currentlyActiveItem + direction;
    if (next >= 0 && next < static_cast<int>(items.size())) {
        // The old frame goes first; enabling the neighbour then also opens it in the player.
        if (currentlyActiveItem >= 0 && items[static_cast<size_t>(currentlyActiveItem)])
            items[static_cast<size_t>(currentlyActiveItem)]->SetEnabled(false);
        if (items[static_cast<size_t>(next)]) items[static_cast<size_t>(next)]->SetEnabled(true);
        currentlyActiveItem = next;
    }
    // Runs even at either end, so a selection that was dragged out of sight can be brought back.
    PerformScrollingIfNeeded(direction);
}

void UISnapScrollItemSwitcher::PerformScrollingIfNeeded(int scrollingDirection) {
    if (!scrollRectSnap) return;
    if (scrollingDirection == 1) {
        // With three slots visible from 0 to 2, selecting item 3 scrolls to index 3 - 3 + 1 = 1,
        // which puts it in the last visible slot.
        if (scrollRectSnap->VisibleRight() < currentlyActiveItem)
            scrollRectSnap->ScrollToIndex(currentlyActiveItem - scrollRectSnap->VisibleCapasity() + 1);
    } else if (scrollingDirection == -1) {
        if (currentlyActiveItem < scrollRectSnap->VisibleLeft())
            scrollRectSnap->ScrollToIndex(currentlyActiveItem);
    }
}

HOST_COMPONENT(UISnapScrollItemSwitcher);
