/*
 * Fills one media row from a catalogue entry and keeps that entry, which a later press hands to
 * the hub.
 */
#include "ui/exhibit/UIMediaItem.h"

#include "world/hub/LevelController.h"

void UIMediaItem::SetItem(std::shared_ptr<DBBaseItem> item) {
    mediaItem = std::move(item);
    // A null item replaces the stored one but leaves the texts and icon as they were.
    if (!mediaItem) return;
    if (formatText) formatText->text = mediaItem->itemType;
    if (iconImage) {
        switch (mediaItem->itemTypeId) {
            case ItemType::Image:
                iconImage->sprite = imageSprite;
                break;
            case ItemType::Video:
                iconImage->sprite = videoSprite;
                break;
            case ItemType::Audio:
                iconImage->sprite = audioSprite;
                break;
            case ItemType::File:
                iconImage->sprite = fileSprite;
                break;
            default:
                // Emptied rather than left alone, since the row may still carry the icon of an
                // item set earlier.
                iconImage->sprite.Reset();
                break;
        }
    }
    if (nameText) nameText->text = mediaItem->name;
}

void UIMediaItem::OpenItem() {
    if (LevelController* hub = LevelController::instance.Get()) hub->OpenItem(mediaItem);
}

HOST_COMPONENT(UIMediaItem);
