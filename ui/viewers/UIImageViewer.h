#pragma once
// The picture viewer: one picture or an album's pictures one at a time, next and previous
// wrapping around (also on the arrow keys), and sharing. The pictures it showed leave the picture
// cache when it is hidden.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/Records.h"
#include "content/UISpriteDownload.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/TextWidget.h"

class UIImageViewer : public host::Behaviour {
public:
    // Scene-set field.
    host::Ref<host::TextWidget> imageNameText;

    // Run-time fields.
    std::vector<SingleImage> images;
    host::Ref<UISpriteDownload> spriteDownloader;
    int curImgIndex = 0;
    std::vector<std::string> loadedImages;
    int currentItemId = 0;

    void Init(const DBAlbum& album);
    void Init(const DBImage& image);
    void ShowImage(int imgIndex);
    void ShowNext();
    void ShowPrev();
    void ShareMedia();

    void OnCreated() override;
    void OnEnabled() override;
    void OnEveryFrame() override;
    void OnDisabled() override;

    static constexpr auto Fields() {
        return std::make_tuple(host::json::Field("imageNameText", &UIImageViewer::imageNameText));
    }
    static constexpr auto Operations() {
        using host::Operation;
        return std::make_tuple(Operation("ShowNext", &UIImageViewer::ShowNext),
                               Operation("ShowPrev", &UIImageViewer::ShowPrev),
                               Operation("ShowImage", &UIImageViewer::ShowImage),
                               Operation("ShareMedia", &UIImageViewer::ShareMedia));
    }
};
