#pragma once
// Shows a picture from the web in a picture widget: from the shared cache when it is there,
// otherwise downloaded, with a progress text. At most one picture downloader in the whole app
// downloads at a time; the others wait their turn, checking once a frame. An address that does
// not name a PNG or JPEG file shows the failure picture; a failed download (one that timed out
// too) leaves the widget transparent.
#include <optional>
#include <string>
#include <tuple>

#include "host/core/Object.h"
#include "host/core/Task.h"
#include "host/formats/Json.h"
#include "host/media/Sprite.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/Picture.h"
#include "host/ui/TextWidget.h"

class UISpriteDownload : public host::Behaviour {
public:
    // Scene-set fields.
    host::Ref<host::Picture> image;
    host::Ref<host::Sprite> failureSprite;
    host::Ref<host::Object> downloadProgressPanel;
    host::Ref<host::TextWidget> downloadProgressText;
    bool removeOnDisable = false;

    // Run-time fields.
    std::optional<std::string> currentSprite;  // the address of the last LoadSprite
    bool isDownloadActive = false;             // this widget holds the download flag
    static inline bool spriteDownloading = false;

    static constexpr const char* TASK_NAME = "LoadSpriteCoroutine";
    // Seconds a download may take, so a silent picture server does not hold the one download turn
    // for ever; a download that takes longer fails. Tests shorten it.
    static constexpr double DOWNLOAD_TIMEOUT = 30;
    static inline double downloadTimeout = DOWNLOAD_TIMEOUT;

    // Returns at once; the work runs in the widget's own frame task. A call made while an
    // earlier one still runs replaces it, so the widget ends up with the picture of the last call
    // (none for an empty address).
    void LoadSprite(std::string spriteUrl);
    void RemoveSprite();
    void ApplySprite(host::Sprite* sprite);
    host::Task LoadSpriteCoroutine(std::string spriteUrl);

    void OnCreated() override;
    void OnDisabled() override;

    // Gives the download flag back when this widget holds it.
    void ReleaseDownloadFlag();

    static void ResetClassState() {
        spriteDownloading = false;
        downloadTimeout = DOWNLOAD_TIMEOUT;
    }

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("image", &UISpriteDownload::image),
                               Field("failureSprite", &UISpriteDownload::failureSprite),
                               Field("downloadProgressPanel", &UISpriteDownload::downloadProgressPanel),
                               Field("downloadProgressText", &UISpriteDownload::downloadProgressText),
                               Field("removeOnDisable", &UISpriteDownload::removeOnDisable));
    }
    // List rows run "LoadSprite" by name.
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("LoadSprite", &UISpriteDownload::LoadSprite),
                               host::Operation("RemoveSprite", &UISpriteDownload::RemoveSprite));
    }
};
