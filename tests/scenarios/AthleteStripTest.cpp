// The athlete profile's media strip in the real package: a tapped thumbnail is the one framed,
// the row is as wide as its thumbnails so a drag rests on them, stepping follows the athlete
// shown now, and an open video is drawn on the player's surface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/UISpriteDownload.h"
#include "host/media/VideoPlayer.h"
#include "host/platform/Preferences.h"
#include "host/ui/RawPicture.h"
#include "tests/support/AppHost.h"
#include "tests/support/Visitor.h"
#include "ui/profile/UIPlayerProfile.h"
#include "ui/strip/ScrollRectSnap.h"
#include "ui/strip/UIEmbeddedMediaItem.h"
#include "ui/strip/UIMediaPlayer.h"
#include "ui/strip/UISnapScrollItemSwitcher.h"
#include "ui/viewers/ItemOpener.h"
#include "world/hub/LevelController.h"

namespace {

class AthleteStrip : public testsupport::AppTest {
protected:
    void SetUp() override {
        BootToMenu();
        ASSERT_FALSE(HasFatalFailure());
        // The first-run tutorial would lie over the panel.
        host::Preferences::SetInt(LevelController::TUTORIAL_KEY, 1);
        LoadAndWait("HallOfFame");
        ASSERT_TRUE(LevelController::instance);
        profile = host->FindObjectOfType<UIPlayerProfile>(true);
        ASSERT_TRUE(profile);
        switcher = host->FindObjectOfType<UISnapScrollItemSwitcher>(true);
        ASSERT_TRUE(switcher);
    }

    // Opens the athlete as a library row does and waits until its strip is filled.
    void Open(int athleteId, size_t thumbnails) {
        LevelController::instance->GetObject().GetComponent<ItemOpener>()->OpenItemById(athleteId);
        ASSERT_TRUE(StepUntil([&] { return Thumbnails().size() == thumbnails; })) << Thumbnails().size();
        StepFrames(2);  // the row's layout at the frame's end
    }
    std::vector<UIEmbeddedMediaItem*> Thumbnails() const {
        return profile->mediaRoot ? profile->mediaRoot->GetComponentsInChildren<UIEmbeddedMediaItem>()
                                  : std::vector<UIEmbeddedMediaItem*>{};
    }
    std::string Frames() const {
        std::string out;
        for (auto* t : Thumbnails()) out += t->IsFramed() ? "X" : ".";
        return out;
    }
    std::string ShownPicture() const {
        auto* picture = profile->mediaPlayer->imageViewer.Get();
        return picture->GetObject().GetComponent<UISpriteDownload>()->currentSprite.value_or("");
    }
    ScrollRectSnap& Snap() const { return *switcher->scrollRectSnap; }
    float RowAt() const { return Snap().ContentTransform()->anchoredPosition.x; }
    // A long drag along the row to the left, then the snap's movement to its end.
    void DragLeft() {
        testsupport::Visitor visitor(*host, FRAME);
        const host::Vector2 from = testsupport::Visitor::CenterOf(switcher->GetObject());
        visitor.Drag(from, from + host::Vector2{-1000, 0}, 10);
        ASSERT_TRUE(StepUntil([&] { return !Snap().movementNeeded; }, 600));
    }

    UIPlayerProfile* profile = nullptr;
    UISnapScrollItemSwitcher* switcher = nullptr;
};

TEST_F(AthleteStrip, ATappedThumbnailIsTheOnlyFramedOneAndOpensInThePlayer) {
    // Ilvara: two pictures, an album of four and a video.
    Open(801, 7);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Frames(), "X......");
    testsupport::Visitor(*host, FRAME).Tap(*Thumbnails()[1]);
    EXPECT_EQ(Frames(), ".X.....");
    EXPECT_EQ(ShownPicture(), "https://morvane.example/media/images/medal_ceremony.png");
    // Stepping goes on from the tapped one.
    switcher->GoToNextItem();
    EXPECT_EQ(Frames(), "..X....");
}

TEST_F(AthleteStrip, ADragRestsOnTheRowsThumbnailsHoweverManyThereAre) {
    // Seven thumbnails of 225 in a view of 450: the last two can be brought into view.
    Open(801, 7);
    ASSERT_FALSE(HasFatalFailure());
    DragLeft();
    EXPECT_NEAR(RowAt(), 450 - 7 * 225, 0.05f);

    // Three thumbnails: the row never leaves the view empty.
    Open(804, 3);
    ASSERT_FALSE(HasFatalFailure());
    Snap().ContentTransform()->anchoredPosition.x = 0;
    DragLeft();
    EXPECT_NEAR(RowAt(), 450 - 3 * 225, 0.05f);
}

TEST_F(AthleteStrip, SteppingFollowsTheAthleteShownNowAndItsVideoIsDrawn) {
    Open(801, 7);
    ASSERT_FALSE(HasFatalFailure());
    switcher->GoToNextItem();  // the list of Ilvara's thumbnails is taken

    // Radek: two pictures and a video, in rows the strip had for Ilvara.
    Open(804, 3);
    ASSERT_FALSE(HasFatalFailure());
    switcher->GoToNextItem();
    switcher->GoToNextItem();
    EXPECT_EQ(Frames(), "..X");
    UIMediaPlayer& player = *profile->mediaPlayer;
    EXPECT_EQ(player.videoPlayer->url, "https://morvane.example/media/videos/range_procedure.mp4");
    switcher->GoToNextItem();
    EXPECT_EQ(Frames(), "..X") << "next on the last changes nothing";
    EXPECT_EQ(player.videoPlayer->url, "https://morvane.example/media/videos/range_procedure.mp4");

    player.TogglePlay();
    StepFrames(3);
    ASSERT_TRUE(player.videoPlayer->IsPlaying());
    ASSERT_TRUE(player.videoPlayer->targetTexture);
    EXPECT_EQ(player.videoImage->ShownTexture(), player.videoPlayer->targetTexture.Get())
        << "the video is drawn on the player's surface";
}

}  // namespace
