#pragma once
// One row of the exhibit panel's related media: the item's name, its kind word and an icon by
// kind. A press opens the item through the panel hub.
#include <memory>
#include <tuple>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/formats/Json.h"
#include "host/media/Sprite.h"
#include "host/scene/ComponentRegistry.h"
#include "host/ui/Picture.h"
#include "host/ui/TextWidget.h"

class UIMediaItem : public host::Behaviour {
public:
    // Scene-set fields.
    host::Ref<host::Picture> iconImage;
    host::Ref<host::Sprite> audioSprite;
    host::Ref<host::Sprite> videoSprite;
    host::Ref<host::Sprite> imageSprite;
    host::Ref<host::Sprite> fileSprite;
    host::Ref<host::TextWidget> nameText;
    host::Ref<host::TextWidget> formatText;

    std::shared_ptr<DBBaseItem> mediaItem;

    // A kind with no icon of its own shows none.
    void SetItem(std::shared_ptr<DBBaseItem> item);
    void OpenItem();

    static constexpr auto Fields() {
        using host::json::Field;
        return std::make_tuple(
            Field("iconImage", &UIMediaItem::iconImage), Field("audioSprite", &UIMediaItem::audioSprite),
            Field("videoSprite", &UIMediaItem::videoSprite), Field("imageSprite", &UIMediaItem::imageSprite),
            Field("fileSprite", &UIMediaItem::fileSprite), Field("nameText", &UIMediaItem::nameText),
            Field("formatText", &UIMediaItem::formatText));
    }
    static constexpr auto Operations() {
        return std::make_tuple(host::Operation("OpenItem", &UIMediaItem::OpenItem));
    }
};
