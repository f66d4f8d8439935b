// The track viewer and the venue globe played through the player with the packaged visit; the
// venue pictures come from a picture server on loopback.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/PlayerRun.h"
#include "tests/support/LoopbackApi.h"
#include "tests/support/TestPictures.h"

namespace {

using scenarios::InOrder;

// The visit runs to its end first and is judged afterwards by its exit code, its printed text and
// the requests the picture server recorded.
TEST(TrackVisit, TheTrackViewerFliesToAnItemAndBackAndTheGlobeShowsItsVenues) {
    test::LoopbackApi api;
    // The path must equal the requested one exactly, without any query; any other path would get
    // the server's default answer.
    api.Answer("GET", "/QuelmWebGL/venueinfo/oberhof.png",
               {.body = testsupport::PngFile(8, 6), .contentType = "image/png"});
    // The port is picked while the server binds, so BaseUrl is read only after this call.
    api.Start();
    // The script path is joined at compile time, which needs MUSEUM_PACKAGE_DIR to be a string
    // literal.
    scenarios::PlayerRun run =
        scenarios::RunPlayer({"--package", MUSEUM_PACKAGE_DIR, "--server", api.BaseUrl(), "--script",
                              MUSEUM_PACKAGE_DIR "/visits/track.visit"},
                             {}, "/dev/null", 90);
    // A player that ended badly stops the test here, before the checks below add failures of their
    // own.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(
        InOrder(run.output,
                {"scene MinimapTrack\n",
                 "  tapped MinimapTrack/ShootingRange at ",
                 "text=\"The shooting range: thirty lanes, fifty metres to the targets.\"",
                 " zoomedIn=true movement=false reverseMovement=false ",
                 "[CameraCtrl] (disabled) ",
                 "  tapped MinimapTrack/TrackUI/VenueWindow/CloseButton",
                 " zoomedIn=false movement=false reverseMovement=false ",
                 "[CameraCtrl] target=",
                 "scene MinimapScene\n",
                 "scene Track\n",
                 "[GlobeOutlineManager] highlightTarget=&\"Track/VenueGlobe\"",
                 " selectedObject=&\"Track/VenueGlobe\"",
                 "  tapped Track/VenueGlobe at ",
                 "  tapped Track/GlobeView/Globe/FlagKontiolahti at ",
                 "text=\"Kontiolahti\"",
                 "  tapped Track/GlobeView/Globe/FlagOberhof at ",
                 "[Picture] color=rgba(1, 1, 1, 1) hitTest=true sprite=Sprite (unnamed) preserveAspect=true",
                 "opened: https://morvane.example/venues/oberhof\n",
                 "  hub panel: VenueViewerPanel\n",
                 "  hub panel: none\n",
                 "  player Player at "}))
        << run.output;
    // Indexing an empty list would be undefined, so the count is asserted first. Exactly one
    // request also shows that tapping the Kontiolahti flag asked this server for nothing.
    ASSERT_EQ(api.RequestCount(), 1u) << run.output;
    EXPECT_EQ(api.Requests()[0].path, "/QuelmWebGL/venueinfo/oberhof.png");
}

}  // namespace
