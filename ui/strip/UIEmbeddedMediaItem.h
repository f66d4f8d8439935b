#pragma once
// One thumbnail of the media strip: a picture, one picture of an album, or a video; the selected
// one is framed and opened in the strip's player.
#include <memory>
#include <tuple>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/scene/ComponentRegistry.h"
#include "ui/strip/UIMediaPlayer.h"

class UIEmbeddedMediaItem : public host::Behaviour {
public:
    // Scene-set fields.
    host::Ref<host::Object> videoPlayImage;
    host::Ref<host::Object> frameImage;

    // Run-time fields.
    host::Ref<UIMediaPlayer> mediaPlayer;
    std::shared_ptr<DBBaseItem> currentItem;
    int albumIndex = -1;

    void SetItem(std::shared_ptr<DBBaseItem> item, UIMediaPlayer* player, int index);
    void OpenItem();
    void SetEnabled(bool enabled);
    bool IsFramed() const { return frameImage && frameImage->ActiveSelf(); }

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(Field("videoPlayImage", &UIEmbeddedMediaItem::videoPlayImage),
                               Field("frameImage", &UIEmbeddedMediaItem::frameImage));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("OpenItem", &UIEmbeddedMediaItem::OpenItem),
                               host::Operation("SetEnabled", &UIEmbeddedMediaItem::SetEnabled));
    }
};

// Fills a strip for a list of catalogue ids, all in one frame: an album gives one thumbnail per
// picture; the first thumbnail is framed and opened in the player. With no ids the player is
// cleared and its area hidden.
void FillMediaStrip(const std::vector<int>& ids, host::Object* root, host::Object* thumbnailTemplate,
                    UIMediaPlayer* player, host::Object* playerArea);
