// The viewers in the real package against the content API on loopback: the visit opens an
// article, a book, an album, a video and an athlete and reads an exhibit's comments.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenarios/PackagedCatalogue.h"
#include "tests/scenarios/PlayerRun.h"
#include "tests/support/LoopbackApi.h"

namespace {

using scenarios::InOrder;
using scenarios::ServeCatalogue;

TEST(ViewersScenario, TheVisitOpensEachViewerAndReadsAnExhibitsComments) {
    test::LoopbackApi api;
    ServeCatalogue(api);
    api.Answer(
        "GET", "/api/articles/901",
        {.body = R"({"id":901,"name":"Why biathletes ski with a rifle","articleContent":)"
                 R"("<h1>A rifle on the back</h1><p>From the patrol races on.<script>steal()</script></p>)"
                 R"(<img src=\"media/articles/patrol.jpg\">"})"});
    api.Answer("GET", "/api/chat/101",
               {.body = R"({"messages":[{"authorName":"Ann Lee","commentText":"What a start gate!",)"
                        R"("commentDate":"2026-12-01","profilePicUrl":""}]})"});
    api.Start();

    auto run = scenarios::RunPlayer(
        {"--package", MUSEUM_PACKAGE_DIR, "--data-source", "web", "--server", api.BaseUrl(), "--script",
         std::string(MUSEUM_PACKAGE_DIR) + "/visits/viewers.visit"},
        {}, "/dev/null", 90);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string base = api.BaseUrl();
    EXPECT_TRUE(
        InOrder(run.output,
                {// The article's body with the server before its relative picture; the script never ran.
                 "rendered=\"A rifle on the back\\nFrom the patrol races on.\\n[image: " + base +
                     "media/articles/patrol.jpg]\"",
                 "text=\"The Quiet Trigger: A History of the Biathlon Rifle\"",
                 "opened: https://morvane.example/media/books/quiet_trigger.pdf",
                 "text=\"The gold medal, front\"", "text=\"The team on the podium\"",
                 "text=\"The gold medal, front\"", "text=\"How the penalty loop works\"",
                 // The athlete, with the victories and a contest tab, a suggestion and a thumbnail.
                 "PlayerProfile at ", "\"Ilvara Quennstad\"", "\"Norway\"", "ContestTab", "MayLike at ", "Item80",
                 "Thumbnail", "\"Comments (1)\"", "\"What a start gate!\"", "hub panel: "}))
        << run.output;
    // The video played: its time slider had left 0 when it was printed.
    EXPECT_TRUE(
        InOrder(run.output, {"> print Systems/LevelLoader/MainUI/Hub/VideoPanel/TimeSlider", "value=0.0"}));
    EXPECT_EQ(run.output.find("maxValue=1 value=0 "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(" to open"), std::string::npos) << "every viewer is in the package";
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
}

}  // namespace
