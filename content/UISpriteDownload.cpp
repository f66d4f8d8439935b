#include "content/UISpriteDownload.h"

#include <cmath>

#include "content/DownloadedSpriteCache.h"
#include "host/core/Log.h"
#include "host/media/TextureLoad.h"
#include "host/net/HttpClient.h"

namespace {

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool NamesPngOrJpeg(const std::string& url) {
    std::string lower = url;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return EndsWith(lower, ".png") || EndsWith(lower, ".jpg");
}

// Picture data never reaches the log: an inline picture is named by its length only. Nor does
// the user information of an address.
std::string Loggable(const std::string& url) {
    if (url.size() >= 5 && (url[0] | 0x20) == 'd' && (url[1] | 0x20) == 'a' && (url[2] | 0x20) == 't' &&
        (url[3] | 0x20) == 'a' && url[4] == ':')
        return "(data URL of " + std::to_string(url.size()) + " characters)";
    return host::WithoutUserInfo(url);
}

// Counts the takings of the download flag, so a hold never gives back a later taking.
unsigned long long flagTakings = 0;

// Holds the download flag for one task: gives it back on every way out of the task, also when
// the task is stopped while it waits for the download, and when the widget is already gone.
class FlagHold {
public:
    explicit FlagHold(UISpriteDownload& owner) : widget(&owner), taking(++flagTakings) {
        UISpriteDownload::spriteDownloading = true;
        owner.isDownloadActive = true;
    }
    FlagHold(const FlagHold&) = delete;
    FlagHold& operator=(const FlagHold&) = delete;
    ~FlagHold() { Release(); }
    void Release() {
        if (released) return;
        released = true;
        if (UISpriteDownload* owner = widget.Get()) owner->isDownloadActive = false;
        if (taking == flagTakings) UISpriteDownload::spriteDownloading = false;
    }

private:
    host::Ref<UISpriteDownload> widget;
    unsigned long long taking;
    bool released = false;
};

}  // namespace

void UISpriteDownload::OnCreated() {
    if (host::Picture* picture = image.Get()) picture->preserveAspect = true;
}

void UISpriteDownload::OnDisabled() {
    StopAllTasks();
    ReleaseDownloadFlag();
    if (removeOnDisable) RemoveSprite();
}

void UISpriteDownload::ReleaseDownloadFlag() {
    if (!isDownloadActive) return;
    isDownloadActive = false;
    spriteDownloading = false;
    ++flagTakings;  // the task's own hold, when it ends later, must not give back a newer taking
}

void UISpriteDownload::RemoveSprite() {
    if (currentSprite) DownloadedSpriteCache::RemoveSprite(*currentSprite);
}

void UISpriteDownload::ApplySprite(host::Sprite* sprite) {
    if (host::Picture* picture = image.Get()) {
        picture->sprite = sprite;
        picture->color = host::Color::White();
    }
    if (host::Object* panel = downloadProgressPanel.Get()) panel->SetActive(false);
}

HOST_COMPONENT(UISpriteDownload);

void UISpriteDownload::LoadSprite(std::string spriteUrl) {
    host::Picture* picture = image.Get();
    if (!picture) return;
    picture->sprite = nullptr;
    // Only the last call may show its picture, an empty address too: an earlier task still
    // running ends here (giving the download flag back if it held it), and its progress panel
    // with it.
    if (RunningTaskCount() > 0) {
        StopTask(TASK_NAME);
        if (host::Object* panel = downloadProgressPanel.Get()) panel->SetActive(false);
    }
    if (spriteUrl.empty()) return;
    currentSprite = spriteUrl;
    StartTask(TASK_NAME, LoadSpriteCoroutine(std::move(spriteUrl)));
}

host::Task UISpriteDownload::LoadSpriteCoroutine(std::string spriteUrl) {
    if (host::Picture* picture = image.Get()) {
        picture->sprite = nullptr;
        picture->color = {1, 1, 1, 0};
        picture->preserveAspect = true;
    }

    if (spriteUrl.empty() || !NamesPngOrJpeg(spriteUrl)) {
        if (host::Picture* picture = image.Get()) {
            picture->color = host::Color::White();
            picture->sprite = failureSprite;
        }
        co_return;
    }

    host::Sprite* cached = nullptr;
    if (DownloadedSpriteCache::GetSprite(spriteUrl, cached)) {
        ApplySprite(cached);
        co_return;
    }

    if (host::Object* panel = downloadProgressPanel.Get()) {
        panel->SetActive(true);
        if (host::TextWidget* text = downloadProgressText.Get()) text->text = "0%";
    }

    co_await host::Until([] { return !spriteDownloading; });
    FlagHold flag(*this);

    if (DownloadedSpriteCache::GetSprite(spriteUrl, cached)) {
        flag.Release();
        ApplySprite(cached);
        co_return;
    }

    auto request = host::HttpRequest::Create(host::HttpMethod::Get, spriteUrl);
    request->SetTimeout(downloadTimeout);
    request->Send();
    while (!request->IsDone()) {
        if (host::TextWidget* text = downloadProgressText.Get())
            text->text =
                std::to_string(static_cast<int>(std::floor(request->DownloadProgress() * 100))) + "%";
        co_await host::NextFrame();
    }

    if (request->IsNetworkError() || request->IsHttpError()) {
        host::log::Warning("Fail PreFetchImage: " + request->Error() + " " + Loggable(spriteUrl));
    } else {
        // Decoded off the frame loop; the flag stays held meanwhile, so one picture at a time is
        // both downloaded and decoded.
        const auto bytes = request->Bytes();
        auto load = host::TextureLoad::Start({bytes.begin(), bytes.end()}, false);
        request.reset();
        co_await host::WhenDone(load);
        host::Texture* texture = load->TakeTexture();
        if (texture) {
            host::Sprite* sprite = host::Sprite::Create(texture);
            if (sprite && DownloadedSpriteCache::AddSprite(spriteUrl, sprite)) {
                ApplySprite(sprite);
            } else {
                host::log::Warning("Fail PreFetchImage: the picture could not be entered in the cache " +
                                   Loggable(spriteUrl));
                host::Destroy(sprite);
                host::Destroy(texture);
            }
        } else {
            host::log::Warning("Fail PreFetchImage (no texture): " + Loggable(spriteUrl));
            host::log::Warning(load->Error());
        }
    }
    request.reset();
    flag.Release();
}
