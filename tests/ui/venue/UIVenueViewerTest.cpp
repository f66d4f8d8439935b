// The venue viewer panel: a flag's venue as a picture from the server's venue folder or as its
// name, the back button in two steps, and the venue's page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Constants.h"
#include "content/DownloadedSpriteCache.h"
#include "content/UISpriteDownload.h"
#include "host/net/HttpClient.h"
#include "host/platform/Application.h"
#include "host/platform/Preferences.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LoopbackApi.h"
#include "tests/support/TestPictures.h"
#include "ui/venue/UIVenueViewer.h"
#include "world/hub/LevelController.h"
#include "world/venue/VenueFlag.h"
#include "world/venue/VenueViewerControls.h"

namespace {

// A hub whose venue panel carries the viewer, a player, and the venue camera's controls; the
// venue pictures come from a picture server on loopback.
class UIVenueViewerTest : public testsupport::HostTest {
protected:
    // Builds the scene in dependency order: the picture server first, then the static state, then
    // the objects. The server starts before its address is read, because the address contains the
    // port it listens on.
    UIVenueViewerTest() {
        api.Start();
        EXPECT_TRUE(Constants::ConfigureAppUrl(api.BaseUrl()));
        // Both pictures are small generated PNGs. The tests need a decodable answer under the
        // venue folder, not particular artwork.
        for (const char* file : {"oberhof.png", "ruhpolding.png"})
            api.Answer("GET", std::string("/QuelmWebGL/venueinfo/") + file,
                       {.body = testsupport::PngFile(4, 4), .contentType = "image/png"});
        // The download state and the sprite cache are static and outlive a single test. Without
        // this reset a picture cached earlier could satisfy a check here with no request made.
        UISpriteDownload::ResetClassState();
        DownloadedSpriteCache::spriteCache.clear();
        host::Preferences::SetInt(LevelController::TUTORIAL_KEY, 1);

        host->CreateObject("SpriteCache")->AddComponent<DownloadedSpriteCache>();
        player = host->CreateObject("Player");
        player->tag = "Player";
        mainView = host->CreateObject("MenuBar");
        // The hub is created inactive, so its components can be added and their fields filled
        // before SetActive(true) brings it to life.
        hubObject = host->CreateObject("Hub", nullptr, false);
        host->CreateObject("Library", hubObject);
        panel = host->CreateObject("VenueViewerPanel", hubObject, false);
        bottomImage = host->CreateObject("BottomPanelImage", panel, false);
        bottomText = host->CreateObject("BottomPanelText", panel, false);
        viewer = panel->AddComponent<UIVenueViewer>();
        viewer->bottomPanelImage = bottomImage;
        viewer->bottomPanelText = bottomText;
        // The viewer sits on the very panel it opens and closes, so venueViewer points back at its
        // own object.
        viewer->venueViewer = panel;
        viewer->mainView = mainView;
        viewer->venueName = host->CreateObject("VenueName", bottomText)->AddComponent<host::TextWidget>();
        host::Object* picture = host->CreateObject("Picture", bottomImage);
        viewer->descriptionImage = picture->AddComponent<UISpriteDownload>();
        viewer->descriptionImage->image = picture->AddComponent<host::Picture>();
        hub = hubObject->AddComponent<LevelController>();
        hub->venueViewerPanel = panel;
        // Activation comes after the wiring. The panel has its own inactive flag and so stays
        // closed, which is the state the tests start from.
        hubObject->SetActive(true);

        rig = host->CreateObject("VenueViewer");
        rig->tag = "VenueCamera";
        camera = host->CreateObject("Camera", rig, false);
        rig->AddComponent<VenueViewerControls>()->venueCamera = camera;
    }
    // This body runs before the base fixture is torn down. The client is shut down before the
    // server stops, so no request is left talking to a server that has gone.
    ~UIVenueViewerTest() override {
        UISpriteDownload::ResetClassState();
        host::HttpClient::Shutdown();
        api.Stop();
    }

    static Venue WithPicture(const std::string& name) {
        return {name, name + ".png", "https://venues.example/" + name};
    }

    // The cache is keyed by the full address, not by the file name. The base address already ends
    // in a slash, so the folder is appended without one.
    bool Cached(const std::string& file) const {
        return DownloadedSpriteCache::spriteCache.count(api.BaseUrl() + "QuelmWebGL/venueinfo/" + file) > 0;
    }
    // Tells that some picture is shown, not which one; a test that replaces a picture must also
    // ask Cached.
    bool ShowsPicture() const { return viewer->descriptionImage->image->ShownSprite() != nullptr; }

    test::LoopbackApi api;
    host::Object* player = nullptr;
    host::Object* mainView = nullptr;
    host::Object* hubObject = nullptr;
    host::Object* panel = nullptr;
    host::Object* bottomImage = nullptr;
    host::Object* bottomText = nullptr;
    host::Object* rig = nullptr;
    host::Object* camera = nullptr;
    UIVenueViewer* viewer = nullptr;
    LevelController* hub = nullptr;
};

TEST_F(UIVenueViewerTest, AFlagShowsItsVenuesPictureOrNameAndFreesThePictureShownBefore) {
    VenueFlag* flag = host->CreateObject("Flag")->AddComponent<VenueFlag>();
    flag->venue = WithPicture("oberhof");
    flag->OnTap();  // the viewer was closed: it only opens
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(player->ActiveSelf());
    EXPECT_FALSE(viewer->currentVenue);

    // With the viewer open, the same tap now opens the venue. The panel switch is immediate, but
    // the picture arrives over HTTP, so the test steps frames until it shows.
    flag->OnTap();
    EXPECT_TRUE(bottomImage->ActiveSelf());
    EXPECT_FALSE(bottomText->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return ShowsPicture(); }));
    EXPECT_EQ(api.Requests().at(0).path, "/QuelmWebGL/venueinfo/oberhof.png");

    // Opening another venue drops the earlier sprite from the cache during the call, which is why
    // the next check needs no frame step.
    viewer->OpenVenue(WithPicture("ruhpolding"));
    EXPECT_FALSE(Cached("oberhof.png"));
    // Both conditions are needed, since a shown sprite alone does not prove that the second
    // download has finished.
    ASSERT_TRUE(StepUntil([&] { return ShowsPicture() && Cached("ruhpolding.png"); }));

    // An empty picture name selects the text panel, and the last downloaded picture is released
    // all the same.
    viewer->OpenVenue({"Antholz", "", "https://venues.example/antholz"});
    EXPECT_FALSE(Cached("ruhpolding.png"));
    EXPECT_FALSE(bottomImage->ActiveSelf());
    EXPECT_TRUE(bottomText->ActiveSelf());
    EXPECT_EQ(viewer->venueName->text, "Antholz");
    // One request for each of the two pictures; the venue shown by name adds none.
    EXPECT_EQ(api.RequestCount(), 2u);
}

TEST_F(UIVenueViewerTest, TheFirstBackClosesTheVenueAndTheSecondTheViewer) {
    // The viewer is opened through the camera's controls instead of a flag, so the test starts
    // with the camera on and can see it go off.
    rig->GetComponent<VenueViewerControls>()->OpenVenueViewer();
    ASSERT_TRUE(camera->ActiveSelf());
    // Hidden by hand, so that its return after the second back is a visible change.
    mainView->SetActive(false);
    viewer->OpenVenue({"Antholz", "", ""});

    // With a venue open, back hides both bottom panels and stops there: viewer and camera stay on
    // and the player stays hidden.
    viewer->BackAction();
    EXPECT_FALSE(bottomText->ActiveSelf());
    EXPECT_FALSE(bottomImage->ActiveSelf());
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_FALSE(player->ActiveSelf());

    // With no venue left, the same call closes the viewer and restores main view, camera and
    // player together.
    viewer->BackAction();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(mainView->ActiveSelf());
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_TRUE(player->ActiveSelf());
}

TEST_F(UIVenueViewerTest, OnlyAnHttpOrHttpsPageOpens) {
    viewer->OpenVenueUrl();  // no venue yet
    EXPECT_TRUE(host::Application::OpenedUrls().empty());

    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case& c : {Case{"https://venues.example/oberhof", true}, Case{"http://venues.example/a", true},
                          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                          Case{"venues.example/oberhof", false}}) {
        SCOPED_TRACE(c.url);
        // The opened addresses and the log accumulate over the cases, so each case compares with
        // the sizes just before it. After the two accepted pages the count is 2, and the
        // javascript address must leave it at 2.
        size_t opened = host::Application::OpenedUrls().size();
        size_t warnings = log->LinesAt(host::LogLevel::Warning).size();
        // The empty picture name keeps downloads out of this test.
        viewer->OpenVenue({"Oberhof", "", c.url});
        viewer->OpenVenueUrl();
        EXPECT_EQ(host::Application::OpenedUrls().size(), opened + (c.opens ? 1 : 0));
        if (c.opens) {
            EXPECT_EQ(host::Application::OpenedUrls().back(), c.url);
        }
        // A refused address is reported by exactly one warning, and an accepted one by none.
        EXPECT_EQ(log->LinesAt(host::LogLevel::Warning).size(), warnings + (c.opens ? 0 : 1));
    }
}

}  // namespace
