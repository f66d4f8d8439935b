/*
 * Shows one catalogue entry at a time, as a picture or as a video. OpenMedia first switches the
 * visible parts by the entry's kind, then looks up the address in the store and hands it to the
 * downloader or the video player. From then on OnEveryFrame keeps the video surface on the
 * player's texture, and TogglePlay alternates playing and pausing through videoPlaying.
 */
#include "ui/strip/UIMediaPlayer.h"

#include "content/DataManager.h"
#include "content/UISpriteDownload.h"

void UIMediaPlayer::OpenMedia(std::shared_ptr<DBBaseItem> item, int albumIndex) {
    if (!item) return;
    const ItemType kind = item->itemTypeId;
    const bool video = kind == ItemType::Video;
    if (playImage) playImage->SetActive(video);
    if (videoImage) videoImage->SetEnabled(video);
    if (imageViewer) imageViewer->GetObject().SetActive(kind == ItemType::Album || kind == ItemType::Image);
    DataManager* store = DataManager::instance.Get();
    if (!store) return;
    switch (kind) {
        case ItemType::Album: {
            // Keeps an earlier video from running on behind the picture.
            if (videoPlayer) videoPlayer->Stop();
            auto album = store->GetAlbumById(item->id);
            if (album && albumIndex >= 0 && albumIndex < static_cast<int>(album->images.size()))
                LoadPicture(album->images[static_cast<size_t>(albumIndex)].imageUrl);
            break;
        }
        case ItemType::Video: {
            auto found = store->GetVideoById(item->id);
            if (videoPlayer && found) videoPlayer->SetUrl(found->videoUrl);
            // A newly opened video waits for the visitor: the play picture is showing, and the
            // first TogglePlay must start it.
            videoPlaying = false;
            break;
        }
        case ItemType::Image: {
            if (videoPlayer) videoPlayer->Stop();
            if (auto image = store->GetImageById(item->id)) LoadPicture(image->imageUrl);
            break;
        }
        default:
            break;
    }
}

void UIMediaPlayer::OnEveryFrame() {
    if (!videoImage || !videoPlayer || !videoImage->IsEnabled()) return;
    // Compared first, so the surface is assigned only when the player has made or changed its
    // texture.
    if (videoImage->texture.Get() != videoPlayer->targetTexture.Get())
        videoImage->texture = videoPlayer->targetTexture;
}

void UIMediaPlayer::LoadPicture(const std::string& address) {
    if (!imageViewer) return;
    if (auto* downloader = imageViewer->GetObject().GetComponent<UISpriteDownload>())
        downloader->LoadSprite(address);
}

void UIMediaPlayer::TogglePlay() {
    if (!videoImage || !videoImage->IsEnabled()) return;
    // Uses the state before the flip: a playing video is about to pause, so the play picture
    // appears, and a paused one hides it. The flag must therefore change last.
    if (playImage) playImage->SetActive(videoPlaying);
    if (videoPlayer) {
        if (videoPlaying)
            videoPlayer->Pause();
        else
            videoPlayer->Play();
    }
    videoPlaying = !videoPlaying;
}

void UIMediaPlayer::ClearContent() {
    if (imageViewer) imageViewer->sprite.Reset();
    if (videoImage) videoImage->texture.Reset();
}

HOST_COMPONENT(UIMediaPlayer);
