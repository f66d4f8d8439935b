/*
 * Turns a list of catalogue ids into thumbnail rows and ties each row to the player.
 * FillMediaStrip first flattens the entries into one list, then gives each row its entry through
 * SetItem and its selection through SetEnabled. That order matters, because selecting a row opens
 * whatever item and player it holds at that moment.
 */
#include "ui/strip/UIEmbeddedMediaItem.h"

#include <vector>

#include "content/DataManager.h"
#include "content/UISpriteDownload.h"
#include "ui/common/ListBuilder.h"

void UIEmbeddedMediaItem::SetItem(std::shared_ptr<DBBaseItem> item, UIMediaPlayer* player, int index) {
    currentItem = std::move(item);
    mediaPlayer = player;
    albumIndex = index;
    if (!currentItem) return;
    if (auto* thumbnail = GetObject().GetComponent<UISpriteDownload>()) {
        // An index of -1 marks an entry that is not an album picture and uses its own thumbnail
        // address; otherwise the index picks a picture of the album.
        if (albumIndex == -1) {
            thumbnail->LoadSprite(currentItem->spriteUrl);
        } else if (DataManager::instance) {
            auto album = DataManager::instance->GetAlbumById(currentItem->id);
            if (album && albumIndex >= 0 && albumIndex < static_cast<int>(album->images.size()))
                thumbnail->LoadSprite(album->images[static_cast<size_t>(albumIndex)].imageUrl);
        }
    }
    if (videoPlayImage) videoPlayImage->SetActive(currentItem->itemTypeId == ItemType::Video);
}

void UIEmbeddedMediaItem::OpenItem() {
    if (mediaPlayer) mediaPlayer->OpenMedia(currentItem, albumIndex);
}

void UIEmbeddedMediaItem::SetEnabled(bool enabled) {
    if (frameImage) frameImage->SetActive(enabled);
    // Selecting also opens the item, while deselecting only removes the frame and leaves the
    // player as it is.
    if (enabled) OpenItem();
}

void FillMediaStrip(const std::vector<int>& ids, host::Object* root, host::Object* thumbnailTemplate,
                    UIMediaPlayer* player, host::Object* playerArea) {
    if (!root) return;
    // Done before the early returns, so the rows of the previous list do not linger when the new
    // one is empty.
    ui::HideRows(*root, 0);
    if (ids.empty()) {
        if (player) player->ClearContent();
        if (playerArea) playerArea->SetActive(false);
    } else if (playerArea) {
        playerArea->SetActive(true);
    }
    if (!thumbnailTemplate) return;
    struct Thumbnail {
        std::shared_ptr<DBBaseItem> entry;
        int albumIndex;
        bool selected;
    };
    std::vector<Thumbnail> thumbnails;
    DataManager* store = DataManager::instance.Get();
    for (size_t i = 0; i < ids.size(); ++i) {
        // An id without a catalogue entry gives no thumbnail.
        auto entry = store ? store->GetBaseItemById(ids[i]) : nullptr;
        if (!entry) continue;
        if (entry->itemTypeId == ItemType::Album) {
            // An entry can only have come from the store, so the store needs no check here. An
            // album of three pictures followed by a video gives four thumbnails, with indexes 0,
            // 1, 2 and -1.
            auto album = store->GetAlbumById(entry->id);
            const size_t pictures = album ? album->images.size() : 0;
            for (size_t k = 0; k < pictures; ++k)
                thumbnails.push_back({entry, static_cast<int>(k), i == 0 && k == 0});
        } else {
            thumbnails.push_back({entry, -1, i == 0});
        }
    }
    ui::ListSpec spec{root, thumbnailTemplate};
    spec.fillOrder = ui::FillOrder::ShowThenFill;
    ui::BuildRows(spec, thumbnails, [player](host::Object& row, const Thumbnail& t) {
        auto* item = row.GetComponent<UIEmbeddedMediaItem>();
        if (!item) return;
        item->SetItem(t.entry, player, t.albumIndex);
        // Called for unselected rows too, since a reused row may still carry the frame of its
        // earlier selection.
        item->SetEnabled(t.selected);
    });
}

HOST_COMPONENT(UIEmbeddedMediaItem);
