/*
 * Pages through the images of an album, or through a single image held as a list of one. Init has
 * to run before the viewer is enabled, because OnEnabled shows index 0 of the stored list. Each
 * address shown is noted in loadedImages, and OnDisabled uses that list to empty the cache.
 */
#include "ui/viewers/UIImageViewer.h"

#include <algorithm>

#include "content/DataManager.h"
#include "content/DownloadedSpriteCache.h"
#include "content/ProfileController.h"
#include "host/core/Input.h"

void UIImageViewer::Init(const DBAlbum& album) {
    currentItemId = album.id;
    images = album.images;
}

void UIImageViewer::Init(const DBImage& image) {
    currentItemId = image.id;
    images = {SingleImage{image.name, image.imageUrl}};
}

void UIImageViewer::OnCreated() {
    spriteDownloader = GetObject().GetComponentInChildren<UISpriteDownload>(true);
}

void UIImageViewer::OnEnabled() {
    ShowImage(0);
}

void UIImageViewer::ShowImage(int imgIndex) {
    // Also covers an empty list, where even index 0 is out of range and nothing changes.
    if (imgIndex < 0 || imgIndex >= static_cast<int>(images.size())) return;
    curImgIndex = imgIndex;
    const SingleImage& shown = images[static_cast<size_t>(imgIndex)];
    if (imageNameText) imageNameText->text = shown.name;
    if (spriteDownloader) spriteDownloader->LoadSprite(shown.imageUrl);
    // Paging back to an image does not list its address twice, so each is removed from the cache
    // once.
    if (std::find(loadedImages.begin(), loadedImages.end(), shown.imageUrl) == loadedImages.end())
        loadedImages.push_back(shown.imageUrl);
}

void UIImageViewer::ShowNext() {
    if (images.empty()) return;
    int i = curImgIndex + 1;
    // Wraps around: with three images, next from index 2 shows 0, and ShowPrev goes from 0 to 2.
    if (i >= static_cast<int>(images.size())) i = 0;
    ShowImage(i);
}

void UIImageViewer::ShowPrev() {
    if (images.empty()) return;
    int i = curImgIndex - 1;
    if (i < 0) i = static_cast<int>(images.size()) - 1;
    ShowImage(i);
}

void UIImageViewer::OnEveryFrame() {
    if (host::Input::GetKeyDown(host::Key::RightArrow)) ShowNext();
    if (host::Input::GetKeyDown(host::Key::LeftArrow)) ShowPrev();
}

void UIImageViewer::OnDisabled() {
    for (const std::string& address : loadedImages) DownloadedSpriteCache::RemoveSprite(address);
    loadedImages.clear();
}

void UIImageViewer::ShareMedia() {
    if (!ProfileController::instance || !DataManager::instance) return;
    // Sharing goes by the album's or image's catalogue id, not by the picture currently shown.
    ProfileController::instance->ShareItem(DataManager::instance->GetBaseItemById(currentItemId));
}

HOST_COMPONENT(UIImageViewer);
