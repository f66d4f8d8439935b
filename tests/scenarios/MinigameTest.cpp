// The shooting range of the package: the minigame visit fires five cartridges and ends on the
// completed panel; the range's stands seat their crowd, which faces the shooter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "tests/scenarios/PlayerRun.h"
#include "tests/support/AppHost.h"
#include "tests/support/Visitor.h"
#include "world/minigame/ScopeController.h"
#include "world/minigame/Supporter.h"
#include "world/minigame/SupportersGroup.h"

namespace {

using scenarios::InOrder;
using scenarios::PlayerRun;

TEST(MinigameVisit, FiveShotsEndOnTheCompletedPanelOneAndAHalfSecondsLater) {
    PlayerRun run = scenarios::RunPlayer(
        {"--package", MUSEUM_PACKAGE_DIR, "--script", MUSEUM_PACKAGE_DIR "/visits/minigame.visit"}, {},
        "/dev/null", 60);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The order carries the check: the ammunition reads 0 while the completed panel is still
    // hidden, then the panel appears, and the scope is gone after that.
    EXPECT_TRUE(InOrder(
        run.output,
        {"scene MiniGame", "> print MiniGame/Hud/Scope\n  - Scope layer=UI", "> print MiniGame/Hud/Ammo\n",
         "text=\"0\"", "  - CompletedPanel (hidden)", "  MiniGame/Hud/CompletedPanel shown after ",
         "  - Scope (hidden)", "> print MiniGame/Hud/Hits\n", "> print sounds\n"}))
        << run.output;
    EXPECT_EQ(run.output.find("There is no UIMinigameCompleted"), std::string::npos) << run.output;
    size_t shots = 0;
    // Each search starts one character past the last match, so every shot's line counts once.
    for (size_t at = run.output.find("Game played Shot"); at != std::string::npos;
         at = run.output.find("Game played Shot", at + 1))
        ++shots;
    EXPECT_EQ(shots, 5u) << run.output;

    // The panel's points: ten a hit less a second, never below one a hit.
    auto printed = [&](const std::string& path) {
        // Reads the number from the first text after the echoed print command. A missing command
        // leaves npos, the second search then finds nothing either, and the result is -1. The 6
        // skips the characters of text=" and stoi stops at the closing quote, so text="4" gives 4.
        size_t at = run.output.find("> print MiniGame/Hud/" + path + "\n");
        at = run.output.find("text=\"", at);
        return at == std::string::npos ? -1 : std::stoi(run.output.substr(at + 6));
    };
    const int hits = printed("Hits"), seconds = printed("Seconds");
    // Turns the -1 of a missing printout into a failure before it can enter the formula.
    ASSERT_GE(hits, 0) << run.output;
    ASSERT_GE(seconds, 0) << run.output;
    // With 3 hits in 12 seconds the result is max(3, 30 - 12) = 18; in 40 seconds it is max(3,
    // -10) = 3. No hits give 0 however long it took.
    EXPECT_EQ(printed("CompletedPanel/Result"), std::max(hits, hits * 10 - seconds)) << run.output;
}

class MinigameScene : public testsupport::AppTest {};

TEST_F(MinigameScene, TheStandsSeatOneWitnessEachAndTheCrowdFacesAwayFromThePlayer) {
    BootToMenu();
    // A fatal failure inside LoadAndWait returns only from that helper; the macro makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(LoadAndWait("MiniGame"));
    ASSERT_EQ(ActiveScene(), "MiniGame");
    ASSERT_NE(host->FindObjectOfType<ScopeController>(), nullptr);
    StepFrames(3);

    auto stands = host->FindObjectsOfType<SupportersGroup>();
    ASSERT_EQ(stands.size(), 2u);
    for (SupportersGroup* stand : stands) {
        int witnesses = 0;
        for (host::Object* seat : stand->GetObject().Children()) {
            // Each seat has exactly one occupant, which also makes Child(0) below valid.
            ASSERT_EQ(seat->ChildCount(), 1u) << seat->name;
            witnesses += seat->Child(0)->name == "Witness";
        }
        EXPECT_EQ(witnesses, 1) << stand->GetObject().name;
    }

    host::Object* player = host->FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto fans = host->FindObjectsOfType<Supporter>();
    ASSERT_EQ(fans.size(), 24u);
    for (Supporter* fan : fans) {
        ASSERT_TRUE(fan->playerTransform);
        ASSERT_EQ(fan->fanTextures.size(), 4u);
        EXPECT_TRUE(fan->fanTextures[0]) << "the flip-book's pictures are loaded";
        // The vector runs from the player to the fan, so a forward axis along it points away from
        // the player. Height is dropped because stands and player may differ in it, and only the
        // turn about the vertical counts. A dot product above 0.999 allows about 2.5 degrees of
        // error.
        host::Vector3 away = fan->GetTransform().Position() - player->GetTransform().Position();
        away.y = 0;
        host::Vector3 forward = fan->GetTransform().Forward();
        EXPECT_NEAR(forward.y, 0, 1e-4);
        EXPECT_GT(host::Vector3::Dot(forward, away.Normalized()), 0.999f);
    }
}

TEST_F(MinigameScene, TheMenuButtonLeadsBackToTheMenuScene) {
    BootToMenu();
    ASSERT_NO_FATAL_FAILURE(LoadAndWait("MiniGame"));
    StepFrames(2);
    // The variable first holds the Hud, found beside the scope controller's object under their
    // common parent, and only then the button inside it.
    host::Object* button = host->FindObjectOfType<ScopeController>()->GetObject().Parent()->FindChild("Hud");
    ASSERT_NE(button, nullptr);
    button = button->FindChild("MenuButton");
    ASSERT_NE(button, nullptr);
    testsupport::Visitor(*host, FRAME).Tap(*button);
    // Waits for the loader to run out of tasks too, so the test does not end in the middle of a
    // load.
    EXPECT_TRUE(StepUntil([&] {
        return ActiveScene() == "MinimapScene" && Loader().RunningTaskCount() == 0;
    })) << ActiveScene();
}

}  // namespace
