// A row of the exhibit panel's related media: its icon by the item's kind, its kind word and name.
#include <gtest/gtest.h>

#include <memory>

#include "host/media/Sprite.h"
#include "host/media/Texture.h"
#include "tests/support/HostFixture.h"
#include "ui/exhibit/UIMediaItem.h"

namespace {

// Builds one row by hand, with a picture and two text widgets as child objects, and gives it a
// separate sprite for each of four kinds. The test then drives that single row through SetItem for
// six kinds and reads the widgets back. The sprites are compared by pointer, so equal size and
// content cannot hide a mix-up.
class MediaRowTest : public testsupport::HostTest {
protected:
    MediaRowTest() {
        host::Object* object = host->CreateObject("MediaRow");
        row = object->AddComponent<UIMediaItem>();
        row->iconImage = host->CreateObject("Icon", object)->AddComponent<host::Picture>();
        row->nameText = host->CreateObject("Name", object)->AddComponent<host::TextWidget>();
        row->formatText = host->CreateObject("Format", object)->AddComponent<host::TextWidget>();
        row->imageSprite = image;
        row->videoSprite = video;
        row->audioSprite = audio;
        row->fileSprite = file;
    }
    static host::Sprite* Icon() { return host::Sprite::Create(host::Texture::Create(2, 2)); }

    // Member initialisers run after the base fixture is built and before the constructor's body,
    // so the sprites already exist when the body hands them to the row.
    host::Sprite* image = Icon();
    host::Sprite* video = Icon();
    host::Sprite* audio = Icon();
    host::Sprite* file = Icon();
    UIMediaItem* row = nullptr;
};

TEST_F(MediaRowTest, TheIconFollowsTheKindAndAKindWithoutOneShowsNone) {
    struct Case {
        ItemType kind;
        host::Sprite* icon;
    };
    for (Case c : {Case{ItemType::Image, image}, Case{ItemType::Video, video}, Case{ItemType::Audio, audio},
                   Case{ItemType::File, file}, Case{ItemType::Album, nullptr}, Case{ItemType::Book, nullptr}}) {
        // Each row before held a picture's icon, as a pooled row does.
        row->iconImage->sprite = image;
        auto item = std::make_shared<DBBaseItem>();
        item->name = "Relay final";
        // The word carries the kind's number, so a text left from the case before would not match.
        item->itemType = "word " + std::to_string(static_cast<int>(c.kind));
        item->itemTypeId = c.kind;
        row->SetItem(item);
        EXPECT_EQ(row->iconImage->sprite.Get(), c.icon) << "kind " << static_cast<int>(c.kind);
        EXPECT_EQ(row->formatText->text, item->itemType);
        EXPECT_EQ(row->nameText->text, "Relay final");
    }
}

}  // namespace
