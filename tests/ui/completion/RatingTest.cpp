// The numbers of the completion panels and rows: the minigame's points, the stars lit for a
// rating, and the star widget's hover and choice.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "content/LocalizationText.h"
#include "host/media/Sprite.h"
#include "host/media/Texture.h"
#include "host/ui/Picture.h"
#include "tests/support/HostFixture.h"
#include "ui/completion/CompletionPanels.h"
#include "ui/completion/RatingSlider.h"
#include "ui/quiz/UIQuizItem.h"
#include "ui/search/UIItemSearchItem.h"
#include "world/minigame/GameSeams.h"
#include "world/minigame/ScopeController.h"

namespace {

class RatingTest : public testsupport::HostTest {
protected:
    // The minigame panel's sentence reads the (missing) table.
    ~RatingTest() override { LocalizationText::ResetClassState(); }

    // Two separate sprites with nothing drawn in them: Lit compares identity, not content, so it
    // is enough that they are different objects.
    host::Sprite* on = host::Sprite::Create(host::Texture::Create(2, 2));
    host::Sprite* off = host::Sprite::Create(host::Texture::Create(2, 2));

    std::vector<host::Ref<host::Picture>> Stars(host::Object* row) {
        std::vector<host::Ref<host::Picture>> stars;
        for (int i = 0; i < 5; ++i)
            stars.emplace_back(host->CreateObject("Star", row)->AddComponent<host::Picture>());
        return stars;
    }
    int Lit(const std::vector<host::Ref<host::Picture>>& stars) {
        int n = 0;
        for (auto& star : stars) n += star->sprite.Get() == on;
        return n;
    }
};

TEST_F(RatingTest, TheMinigamesPointsAreTenAHitLessASecondButNeverBelowOneAHit) {
    struct Case {
        int hits, seconds, points;
    };
    // Around the floor with 5 hits: 44 s gives 50 - 44 = 6, 45 s gives exactly the floor of 5, and
    // 55 s would give -5 and is raised to 5. The large counts would overflow an int: 300000000 x
    // 10 - 1 is above INT_MAX, so the result has to stop at INT_MAX.
    const std::vector<Case> cases = {{5, 20, 30},
                                     {2, 30, 2},
                                     {0, 0, 0},
                                     {0, 40, 0},
                                     {5, 55, 5},
                                     {5, 45, 5},
                                     {5, 44, 6},
                                     {1, 0, 10},
                                     {INT_MAX, 0, INT_MAX},
                                     {INT_MAX, INT_MAX, INT_MAX},
                                     {300000000, 1, INT_MAX}};
    for (const Case& c : cases)
        EXPECT_EQ(completion::MinigamePoints(c.hits, c.seconds), c.points)
            << c.hits << " hits, " << c.seconds << " s";

    // Through the game's hand-over: the panel writes them whenever shown.
    host::Object* panel = host->CreateObject("CompletedPanel", nullptr, false);
    auto* completed = panel->AddComponent<UIMinigameCompleted>();
    completed->resultText = host->CreateObject("Result", panel)->AddComponent<host::TextWidget>();
    auto* game = host->CreateObject("Game", nullptr, false)->AddComponent<ScopeController>();
    game->hits = 5;
    // The fraction is cut off, not rounded: 5 x 10 - 20 = 30, where rounding up to 21 would give
    // 29.
    game->secondsTimer = 20.9f;  // whole seconds: 20
    panel->SetActive(true);
    // The hand-over is a callable that may be empty, so it is checked before the call. Its true
    // result says that the panel took the game's figures.
    ASSERT_TRUE(GameSeams::minigameResultShown);
    EXPECT_TRUE(GameSeams::minigameResultShown(*panel, *game));
    EXPECT_EQ(completed->resultText->text, "30");
}

TEST_F(RatingTest, RatingsRoundHalfToEvenAndTheQuizRowsLightOneStarMore) {
    struct Case {
        float rating;
        int quizStars, searchStars;
    };
    // Halves go to the even neighbour: 1.5 and 2.5 both become 2, which lights two stars in the
    // search row and three in the quiz row. At 5 the extra star has no image, so five stay lit,
    // and at -1 neither row lights one.
    const std::vector<Case> cases = {{0, 1, 0},    {0.5f, 1, 0}, {1.5f, 3, 2}, {2.5f, 3, 2}, {2.75f, 4, 3},
                                     {3.5f, 5, 4}, {4.5f, 5, 4}, {5, 5, 5},    {-1, 0, 0}};
    host::Object* quizRow = host->CreateObject("QuizRow");
    auto* quizItem = quizRow->AddComponent<UIQuizItem>();
    quizItem->starImages = Stars(quizRow);
    host::Object* searchRow = host->CreateObject("SearchRow");
    auto* searchItem = searchRow->AddComponent<UIItemSearchItem>();
    searchItem->starImages = Stars(searchRow);
    for (auto* item : {&quizItem->activeRating, &searchItem->activeRating}) *item = on;
    for (auto* item : {&quizItem->inactiveRating, &searchItem->inactiveRating}) *item = off;
    // Both rows are reused for all the cases, so stars must be switched off as well as on: the
    // last step falls from 5 to -1 and has to leave none lit.
    for (const Case& c : cases) {
        auto quiz = std::make_shared<DBQuiz>();
        quiz->quizRating = c.rating;
        quizItem->SetQuizItem(quiz, nullptr);
        auto search = std::make_shared<DBItemSearch>();
        search->rating = c.rating;
        searchItem->SetSearchItem(search, nullptr);
        EXPECT_EQ(Lit(quizItem->starImages), c.quizStars) << c.rating;
        EXPECT_EQ(Lit(searchItem->starImages), c.searchStars) << c.rating;
    }
}

TEST_F(RatingTest, AHoverLightsUpToTheStarAndItsEndGoesBackToTheChoice) {
    // Hidden until its sprites and stars are set, because the first showing already lights them.
    host::Object* panel = host->CreateObject("Panel", nullptr, false);
    auto* slider = panel->AddComponent<RatingSlider>();
    slider->activeSprite = on;
    slider->inactiveSprite = off;
    std::vector<host::Ref<host::Picture>> stars = Stars(panel);
    for (auto& star : stars) slider->sliderImages.emplace_back(&star->GetObject());
    panel->SetActive(true);
    // Before any choice the last star is selected and all five are lit. That is only the starting
    // display, as ratingSet stays false until a star is pressed.
    EXPECT_EQ(slider->GetSelectedIndex(), 4);
    EXPECT_EQ(Lit(stars), 5);
    slider->HighlightSlider(slider->sliderImages[2].Get());
    EXPECT_EQ(Lit(stars), 3);
    slider->ResetHighlight();
    EXPECT_EQ(Lit(stars), 5);
    EXPECT_FALSE(slider->ratingSet);
    // The panel is not among sliderImages, so the call has to leave the choice and the flag as
    // they were.
    slider->SetValue(panel);  // not a star
    EXPECT_FALSE(slider->ratingSet);
    slider->SetValue(slider->sliderImages[1].Get());
    slider->ResetHighlight();
    EXPECT_EQ(Lit(stars), 2);
    // Index 1 lights two stars and scores 2. With a choice made, the end of a hover returns to it
    // and no longer to all five.
    EXPECT_EQ(slider->Score(), 2);
    // Shown again: the choice stays, but counts as not made.
    panel->SetActive(false);
    // Showing clears the flag but keeps index 1. A panel that posts only when the flag is set thus
    // does not send an old choice a second time.
    panel->SetActive(true);
    EXPECT_FALSE(slider->ratingSet);
    EXPECT_EQ(slider->GetSelectedIndex(), 1);
}

}  // namespace
