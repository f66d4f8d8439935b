// The media strip: its filling, the player's picture and video, stepping through the thumbnails,
// the snap after a drag, and a drag across the row that scrolls the page around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/UISpriteDownload.h"
#include "host/core/Input.h"
#include "host/media/VideoPlayer.h"
#include "host/ui/PointerDispatch.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/Visitor.h"
#include "tests/ui/viewers/ViewerFixture.h"
#include "ui/strip/ScrollRectEx.h"
#include "ui/strip/ScrollRectSnap.h"
#include "ui/strip/UIEmbeddedMediaItem.h"
#include "ui/strip/UIMediaPlayer.h"
#include "ui/strip/UISnapScrollItemSwitcher.h"

namespace {

// An entry in "elements" and its media share an id. The video's thumbnail comes from its element's
// spriteUrl, while an album's thumbnails come from its own images.
const std::string CATALOGUE =
    R"({"elements":[{"id":401,"itemTypeId":128,"spriteUrl":"https://pics.example/album.png"},)"
    R"({"id":301,"itemTypeId":4,"spriteUrl":"https://pics.example/video.png"},)"
    R"({"id":201,"itemTypeId":2,"spriteUrl":"https://pics.example/thumb.png"}],)"
    R"("albums":[{"id":401,"images":[{"imageUrl":"https://pics.example/a0.png"},)"
    R"({"imageUrl":"https://pics.example/a1.png"},{"imageUrl":"https://pics.example/a2.png"}]}],)"
    R"("videos":[{"id":301,"videoUrl":"https://v.example/loop.mp4"}],)"
    R"("photos":[{"id":201,"imageUrl":"https://pics.example/photo.png"}]})";

// A strip of 300-unit slots in a view three slots wide, over a page that scrolls vertically.
class MediaStripTest : public viewers::ViewerTest {
protected:
    MediaStripTest() {
        // Input, pointer and video player keep static state, so a press or a clip left by an
        // earlier test is cleared before anything is built.
        host::Input::Reset();
        host::PointerDispatch::Reset();
        host::VideoPlayer::ResetClassState();
        // The clip is registered under the address that the catalogue gives for video 301, so
        // playing needs no real file. The two addresses must stay the same.
        host::VideoPlayer::AddTestClip(
            {.url = "https://v.example/loop.mp4", .duration = 4, .width = 64, .height = 36});
        LoadOffline(CATALOGUE);

        page = ui.ScrollView("Page", {0, 0, 1200, 800}, {1200, 2400});
        page->horizontal = false;
        auto& pageContent = page->content->GetObject();

        auto& playerArea = *ui.Element("PlayerArea", {0, 1800, 900, 500}, &pageContent);
        player = playerArea.AddComponent<UIMediaPlayer>();
        auto* picture = ui.Panel("Picture", {0, 0, 900, 500}, &playerArea);
        picture->GetObject().AddComponent<UISpriteDownload>()->image = picture;
        player->imageViewer = picture;
        auto* videoObject = ui.Element("Video", {0, 0, 900, 500}, &playerArea);
        player->videoImage = videoObject->AddComponent<host::RawPicture>();
        player->videoPlayer = videoObject->AddComponent<host::VideoPlayer>();
        // Opening a video must not start it; playing is left to TogglePlay.
        player->videoPlayer->playOnAwake = false;
        player->playImage = ui.Element("PlayIcon", {400, 200, 100, 100}, &playerArea);

        auto& rowObject = ui.Panel("Row", {0, 1400, 900, 300}, &pageContent)->GetObject();
        row = rowObject.AddComponent<ScrollRectEx>();
        // The row scrolls sideways and the page up and down. This split lets the row pass a mostly
        // vertical drag on to the page.
        row->vertical = false;
        content = ui.Element("RowContent", {0, 0, 3000, 300}, &rowObject);
        row->content = content->GetComponent<host::RectTransform>();
        snap = rowObject.AddComponent<ScrollRectSnap>();
        // The step has to match the thumbnail's width below, since one step stands for one
        // thumbnail.
        snap->step = 300;
        switcher = rowObject.AddComponent<UISnapScrollItemSwitcher>();

        thumbnail = ui.Panel("Thumbnail", {0, 0, 300, 300});
        // Serves only as a template: it stays hidden outside the row, so Thumbnails never counts
        // it.
        thumbnail->GetObject().SetActive(false);
        auto* item = thumbnail->GetObject().AddComponent<UIEmbeddedMediaItem>();
        thumbnail->GetObject().AddComponent<UISpriteDownload>()->image = thumbnail;
        item->frameImage = ui.Element("Frame", {0, 0, 300, 300}, &thumbnail->GetObject());
        item->videoPlayImage = ui.Element("Badge", {0, 0, 50, 50}, &thumbnail->GetObject());
        StepFrames(1);
    }
    ~MediaStripTest() override {
        // The host goes first, so the player is gone before the registered clips are cleared.
        host.reset();
        host::VideoPlayer::ResetClassState();
    }

    // The last argument is the area that is hidden when there is nothing to show, here the
    // player's own object.
    void Fill(const std::vector<int>& ids) {
        FillMediaStrip(ids, content, &thumbnail->GetObject(), player, &player->GetObject());
    }
    std::vector<UIEmbeddedMediaItem*> Thumbnails() const {
        return content->GetComponentsInChildren<UIEmbeddedMediaItem>();
    }
    // Draws the row as text, one character per thumbnail: "..X.." means that the third of five is
    // framed. More than one X would show a frame that was not taken away.
    std::string Frames() const {
        std::string out;
        for (auto* t : Thumbnails()) out += t->IsFramed() ? "X" : ".";
        return out;
    }
    // Gives an empty string when no picture has been set, so a test can compare without
    // unwrapping.
    std::string ShownPicture() const {
        auto* downloader = player->imageViewer->GetObject().GetComponent<UISpriteDownload>();
        return downloader->currentSprite.value_or("");
    }

    // The builder and visitor are initialised before the constructor's body, which builds with
    // them. The raw pointers below refer to objects of the host and are invalid once it is reset.
    testsupport::InterfaceBuilder ui{*host};
    testsupport::Visitor visitor{*host};
    host::ScrollView* page;
    UIMediaPlayer* player;
    ScrollRectEx* row;
    host::Object* content;
    ScrollRectSnap* snap;
    UISnapScrollItemSwitcher* switcher;
    host::Picture* thumbnail;
};

// 401 gives three thumbnails, 301 and 201 one each, and the unknown 999 none: 3 + 1 + 1 = 5.
TEST_F(MediaStripTest, AnAlbumGivesAThumbnailPerPictureTheFirstFramedAndOpened) {
    Fill({401, 301, 999, 201});
    auto thumbnails = Thumbnails();
    ASSERT_EQ(thumbnails.size(), 5u) << "three album pictures, the video and the picture; no unknown id";
    EXPECT_EQ(Frames(), "X....");
    // The index counts from zero within the album, so the second thumbnail opens the picture a1.
    EXPECT_EQ(thumbnails[1]->albumIndex, 1);
    EXPECT_EQ(thumbnails[1]->GetObject().GetComponent<UISpriteDownload>()->currentSprite,
              "https://pics.example/a1.png");
    EXPECT_EQ(thumbnails[3]->GetObject().GetComponent<UISpriteDownload>()->currentSprite,
              "https://pics.example/video.png");
    EXPECT_TRUE(thumbnails[3]->videoPlayImage->ActiveSelf());
    EXPECT_FALSE(thumbnails[0]->videoPlayImage->ActiveSelf());
    EXPECT_EQ(ShownPicture(), "https://pics.example/a0.png");
    EXPECT_TRUE(player->imageViewer->GetObject().ActiveSelf());
    EXPECT_FALSE(player->playImage->ActiveSelf());

    // A new filling replaces the old one, and an empty one also hides the player.
    Fill({});
    EXPECT_TRUE(Thumbnails().empty());
    EXPECT_FALSE(player->GetObject().ActiveSelf()) << "no media: the player's area goes";
}

// Stepping moves the frame, opens the media and scrolls only when the framed slot would lie
// outside the view. Slots 0 to 2 are visible at first, so the step to index 3 is the first that
// scrolls.
TEST_F(MediaStripTest, SteppingStopsAtBothEndsOpensWhatItFramesAndScrollsTheRow) {
    Fill({401, 301, 201});
    switcher->GoToPreviousItem();
    EXPECT_EQ(Frames(), "X....") << "previous on the first changes nothing";
    switcher->GoToNextItem();
    switcher->GoToNextItem();
    EXPECT_EQ(Frames(), "..X..");
    EXPECT_FALSE(snap->movementNeeded) << "still within the three visible slots";
    switcher->GoToNextItem();
    EXPECT_EQ(Frames(), "...X.");
    EXPECT_TRUE(snap->movementNeeded);
    // Index 3 as the rightmost of three visible slots puts index 1 leftmost: 1 x 300 to the left
    // gives -300.
    EXPECT_FLOAT_EQ(snap->targetPosition, -300) << "the selection becomes the rightmost visible";
    EXPECT_TRUE(player->playImage->ActiveSelf()) << "a video is open, not playing";
    EXPECT_FALSE(player->imageViewer->GetObject().ActiveSelf());
    switcher->GoToNextItem();
    switcher->GoToNextItem();
    EXPECT_EQ(Frames(), "....X") << "next on the last changes nothing";
    EXPECT_EQ(ShownPicture(), "https://pics.example/photo.png");

    // With no framed thumbnail, next frames and opens the first.
    Thumbnails()[4]->SetEnabled(false);
    switcher->GoToNextItem();
    EXPECT_EQ(Frames(), "X....");
}

TEST_F(MediaStripTest, AVideoStartsOnlyOnThePlayControlAndTheSecondPressPausesIt) {
    Fill({301});
    player->TogglePlay();
    EXPECT_FALSE(player->playImage->ActiveSelf());
    // The icon reacts to the press itself, but the player is checked only after two frames.
    StepFrames(2);
    EXPECT_TRUE(player->videoPlayer->IsPlaying());
    player->TogglePlay();
    EXPECT_TRUE(player->playImage->ActiveSelf());
    EXPECT_FALSE(player->videoPlayer->IsPlaying());

    // Filling with a picture closes the video, so a press on the play control has nothing to
    // start.
    Fill({201});
    player->TogglePlay();  // no video open
    EXPECT_FALSE(player->videoPlaying);
}

// Take the offset from the position, round to the nearest slot and keep the result between 900 -
// width and 0. At -601: -751 / 300 rounds to -3, so -900. At -599: -749 / 300 rounds to -2, so
// -600. At -2300 the slot would be -2400, which is held at 900 - 3000 = -2100.
TEST_F(MediaStripTest, TheSnapTargetAfterADragStaysOnTheRow) {
    struct Case {
        float content;  // width
        float at;       // where the drag left the content
        // A position exactly on a slot still moves on by one: -300 goes to -600, as -450 / 300 =
        // -1.5 rounds away from zero. Content narrower than the view, such as 600, always ends at
        // 0.
        float target;
    };
    // Slot width 300, offset 150, view 900: the row may go as far left as 900 - width.
    for (Case c : {Case{3000, -601, -900}, Case{3000, -599, -600}, Case{3000, -300, -600},
                   Case{3000, -299, -300}, Case{3000, 100, 0}, Case{3000, 400, 0}, Case{3000, -2050, -2100},
                   Case{3000, -2300, -2100}, Case{600, -100, 0}, Case{600, -450, 0}}) {
        content->GetComponent<host::RectTransform>()->sizeDelta.x = c.content;
        content->GetComponent<host::RectTransform>()->anchoredPosition = {c.at, 0};
        snap->CalculateTergetPosition();
        EXPECT_FLOAT_EQ(snap->targetPosition, c.target) << "width " << c.content << " at " << c.at;
    }
}

// The movement is repeated because speed belongs to the component: without a reset at each new
// target, the second and third runs would not begin at START_SPEED.
TEST_F(MediaStripTest, EachMovementStartsAtTheFirstSpeedAndEndsOnItsTarget) {
    auto& at = content->GetComponent<host::RectTransform>()->anchoredPosition;
    for (int movement = 0; movement < 3; ++movement) {
        at = {-420, 0};
        // From -420 the rule gives -570 / 300 = -1.9, so slot 2 and a target of -600. The first
        // frame covers half of the 180 units and lands at -510.
        snap->CalculateTergetPosition();
        EXPECT_FLOAT_EQ(snap->speed, ScrollRectSnap::START_SPEED);
        StepFrames(1, 0.1f);
        EXPECT_NEAR(at.x, -420 + (-600 + 420) * 0.5f, 0.01f) << "halfway at 5 x 0.1";
        // Waits for the movement to report its end, with a limit so that a snap that never settles
        // fails the test rather than hanging it.
        ASSERT_TRUE(StepUntil([&] { return !snap->movementNeeded; }, std::chrono::seconds(2), 0.1f));
        EXPECT_NEAR(at.x, -600, 0.05f);
    }
}

TEST_F(MediaStripTest, ADragAcrossTheRowScrollsThePageAndTheRowSnapsFromWhereItWas) {
    Fill({401, 301, 201});
    // Both are references to the live positions, so the checks further down read the values after
    // the drag.
    auto& rowAt = content->GetComponent<host::RectTransform>()->anchoredPosition;
    auto& pageAt = page->content->anchoredPosition;
    rowAt = {-300, 0};
    pageAt = {0, -1000};  // the row inside the page's view
    const host::Vector2 start = testsupport::Visitor::CenterOf(row->GetObject());
    // 20 across against 200 along the page makes this a vertical drag, which the row hands to the
    // page. The release still runs the row's snap, from -300 to -600.
    visitor.Drag(start, start + host::Vector2{20, -200}, 5);
    EXPECT_LE(rowAt.x, -300) << "the row did not follow the finger, it only snaps on";
    EXPECT_LT(pageAt.y, -1000) << "the page scrolled";
    // The routing lasts for one drag. Were it kept, the sideways drag below would go to the page
    // as well.
    EXPECT_FALSE(row->routeToParent);
    EXPECT_FLOAT_EQ(snap->targetPosition, -600) << "the end-of-drag rule from the unchanged position";

    // Along the row the row itself scrolls, the page stays.
    const float pageY = pageAt.y;
    // The centre is worked out again because the first drag moved the page and the row with it.
    const host::Vector2 along = testsupport::Visitor::CenterOf(row->GetObject());
    visitor.Drag(along, along + host::Vector2{-200, 10}, 5);
    // The 10 units of vertical drift must not reach the page, hence the exact comparison.
    EXPECT_EQ(pageAt.y, pageY);
    EXPECT_NE(rowAt.x, -300);
}

}  // namespace
