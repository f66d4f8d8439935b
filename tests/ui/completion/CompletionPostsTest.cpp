// The completion panels against a loopback content API: what a finished quiz, item search and
// shooting game post while a visitor is signed in, the rating sent only on hiding after a chosen
// star, nothing while signed out, and a failed post that leaves the panel as it was.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/DataManager.h"
#include "content/LocalizationText.h"
#include "host/platform/Preferences.h"
#include "host/ui/Picture.h"
#include "tests/content/AccountFixture.h"
#include "ui/completion/CompletionPanels.h"
#include "ui/quiz/UIQuizPanel.h"
#include "ui/search/ItemSearchController.h"
#include "world/minigame/ScopeController.h"
#include "world/tours/TourController.h"

namespace {

// The quiz sentence holds %NUMBER1% twice, so each occurrence has to be replaced: 3 right of 5
// gives "3 of 5, 3 right". The signed-in and signed-out sentences differ in wording, so the text
// alone tells the tests which one the panel chose.
const std::string TABLE = R"(<?xml version="1.0" encoding="utf-8"?>
<LocalizationText><TextKeys>
  <TextKey name="@YouHaveXOutOfYAndGot"><en>%NUMBER1% of %NUMBER2%, %NUMBER1% right</en></TextKey>
  <TextKey name="@YouHaveXOutOfYAndGotLogout"><en>Logged out: %NUMBER1% of %NUMBER2%</en></TextKey>
  <TextKey name="@YouHaveFoundXOutOfYItems"><en>Found %NUMBER1% of %NUMBER2%</en></TextKey>
  <TextKey name="@YouHaveFoundXOutOfYItemsLogout"><en>Logged out: %NUMBER1% of %NUMBER2%</en></TextKey>
  <TextKey name="@YouHaveCompletedTheTourAndGot"><en>Tour done, points saved</en></TextKey>
  <TextKey name="@YouHaveCompletedTheTourAndGotLogout"><en>Tour done, sign in to keep them</en></TextKey>
  <TextKey name="@YouHaveCompletedTheGameAndGot"><en>Game over, points saved</en></TextKey>
  <TextKey name="@YouHaveCompletedTheGameAndGotLogout"><en>Game over, sign in to keep them</en></TextKey>
</TextKeys></LocalizationText>
)";

// Five questions; the right answer is the one with id 2 in each.
std::shared_ptr<DBQuiz> FiveQuestions(int id) {
    auto quiz = std::make_shared<DBQuiz>();
    quiz->id = id;
    // The answer with id 2 stands at index 1 of the answers. PlayQuiz answers by index, so it
    // passes 1 for right and 0 for wrong.
    for (int q = 0; q < 5; ++q)
        quiz->questions.push_back({std::string("Q").append(std::to_string(q)), 2, {{1, "a"}, {2, "b"}}});
    return quiz;
}

class CompletionPostsTest : public accounts::AccountTest {
protected:
    // The order matters. loadFinished is class-wide, so it is reset before the wait below, which a
    // value left by an earlier test would end at once. The language, the text table and the
    // default answer are in place before the store exists and starts to load.
    CompletionPostsTest() {
        DataManager::ResetClassState();
        ItemSearchController::ResetClassState();
        host::Preferences::SetString("LANGUAGE", "en");
        WritePackageFile("LocalizationText.xml", TABLE);
        // A path without an answer of its own gets 200 and an empty object. The catalogue
        // therefore loads without entries, and posts succeed unless a test sets another answer.
        api.SetDefaultAnswer({.status = 200, .body = "{}"});
        store = host->CreateObject("DataManager")->AddComponent<DataManager>();
        store->dataSource = DataManager::DataSource::WebDataLoader;
        EXPECT_TRUE(StepUntil([] { return DataManager::loadFinished; }));

        // The two quiz panels refer to each other: the quiz panel shows the completion panel at
        // the end, and that one reads the result back from the quiz panel. Both start hidden, so
        // the links are complete before either is first shown.
        quizPanel = host->CreateObject("QuizPanel", nullptr, false)->AddComponent<UIQuizPanel>();
        quizDone = Completed<UIQuizCompleted>("QuizCompleted");
        quizDone->quizPanel = quizPanel;
        quizPanel->quizCompletedPanel = &quizDone->GetObject();
        searchDone = Completed<UISearchCompleted>("SearchCompleted");
        search = host->CreateObject("Search")->AddComponent<ItemSearchController>();
    }
    // The host goes first, taking its objects and components with it, while the class-wide state
    // they use is still as they left it. Resetting that state earlier would let a component that
    // is being destroyed meet or refill it.
    ~CompletionPostsTest() override {
        host.reset();
        DataManager::ResetClassState();
        ItemSearchController::ResetClassState();
        TourController::ResetClassState();
        LocalizationText::ResetClassState();
    }

    // A hidden completion panel with its texts and five stars.
    template <class Panel>
    Panel* Completed(const std::string& name) {
        // Created inactive, because showing the panel is what writes its texts and starts its
        // posts. The texts and stars below have to be attached before that.
        host::Object* object = host->CreateObject(name, nullptr, false);
        auto* panel = object->AddComponent<Panel>();
        panel->resultText = host->CreateObject("Result", object)->AddComponent<host::TextWidget>();
        panel->pointsText = host->CreateObject("Points", object)->AddComponent<host::TextWidget>();
        AddStars(*object);
        return panel;
    }
    // The order of sliderImages carries the meaning: the star at index i stands for a rating of i
    // + 1, so index 1 is posted as 2.
    RatingSlider* AddStars(host::Object& object) {
        auto* slider = object.AddComponent<RatingSlider>();
        for (int i = 0; i < 5; ++i) {
            host::Object* star = host->CreateObject("Star" + std::to_string(i), &object);
            star->AddComponent<host::Picture>();
            slider->sliderImages.emplace_back(star);
        }
        return slider;
    }
    RatingSlider& Stars(host::Behaviour* panel) { return *panel->GetObject().GetComponent<RatingSlider>(); }

    // Answers the quiz right `right` times and waits for the completion panel.
    void PlayQuiz(int right) {
        quizPanel->GetObject().SetActive(true);
        quizPanel->StartQuiz(FiveQuestions(4));
        for (int q = 0; q < 5; ++q) {
            // The first `right` questions get the right answer and the rest the wrong one. With
            // right = 3, questions 0 to 2 are right and 3 and 4 are wrong.
            quizPanel->RecieveAnswer(q < right ? 1 : 0);
            // The panel needs these frames to leave the answered question. Without them the next
            // answer would come while the old question is still up, and after the last one the
            // completion panel would not be showing yet.
            StepFrames(140);
        }
        ASSERT_TRUE(quizDone->GetObject().ActiveSelf());
    }

    // A search of four questions: two found, two failed after three wrong guesses each.
    void PlaySearch() {
        // The same search object goes into each start, so the four questions add up to one result.
        // A separate object for each exhibit would split them.
        auto four = std::make_shared<DBItemSearch>();
        four->id = 6;
        four->questions = {{"a", 11}, {"b", 12}, {"c", 13}, {"d", 14}};
        for (int exhibit : {11, 12}) {
            search->StartItemSearch(four, exhibit);
            EXPECT_TRUE(search->GuessItem(exhibit));
        }
        for (int exhibit : {13, 14}) {
            search->StartItemSearch(four, exhibit);
            // Exhibit 99 answers none of the questions. The third wrong guess closes the question
            // as failed, which lets the next exhibit start its own.
            for (int guess = 0; guess < 3; ++guess) EXPECT_FALSE(search->GuessItem(99));
        }
        // Two found and two failed leave no question open, so the search has ended by itself. The
        // panel is then shown by hand, as nothing in this fixture links the controller to it.
        ASSERT_FALSE(search->IsSearchInProgress());
        searchDone->GetObject().SetActive(true);
    }

    // What arrived after the sign-in, by path.
    std::map<std::string, std::vector<std::string>> Posted(size_t from) {
        // Bodies keep their order of arrival within a path, but the order between paths is lost,
        // so a test does not depend on which of two parallel posts came first. Looking up a path
        // that got nothing with [] yields an empty list, which then fails the comparison instead
        // of throwing.
        std::map<std::string, std::vector<std::string>> bodies;
        auto requests = api.Requests();
        for (size_t i = from; i < requests.size(); ++i) bodies[requests[i].path].push_back(requests[i].body);
        return bodies;
    }
    bool Settled(size_t count) {
        // Both halves are needed: the count shows that the requests reached the server, the idle
        // store that their answers have been dealt with. The count is a running total, so callers
        // add to an earlier one. More requests than asked for also pass, so a test that forbids
        // extras checks for them itself.
        return StepUntil([&] { return api.RequestCount() >= count && store->RunningTaskCount() == 0; });
    }

    DataManager* store = nullptr;
    UIQuizPanel* quizPanel = nullptr;
    UIQuizCompleted* quizDone = nullptr;
    UISearchCompleted* searchDone = nullptr;
    ItemSearchController* search = nullptr;
};

TEST_F(CompletionPostsTest, AFinishedQuizPostsItsResultAndAchievementAndTheChosenRatingOnHiding) {
    SignIn("tok-ann", accounts::BEN_RECORD);
    // Taken after the sign-in, so the requests of loading and signing in stay out of the counts
    // below.
    const size_t before = api.RequestCount();
    PlayQuiz(3);
    EXPECT_EQ(quizDone->resultText->text, "3 of 5, 3 right");
    EXPECT_EQ(quizDone->pointsText->text, "30");
    // Showing the panel sends two posts, the result and the achievement. The achievement carries
    // ten points for each right answer: 3 x 10 = 30.
    ASSERT_TRUE(Settled(before + 2));
    auto posted = Posted(before);
    EXPECT_EQ(posted["/api/quiz/save/result"], std::vector<std::string>{R"({"id":4,"correctAnswers":3})"});
    EXPECT_EQ(posted["/api/achievements"], std::vector<std::string>{R"({"name":"QUIZ_4","points":30})"});
    EXPECT_EQ(posted.count("/api/quiz/rating"), 0u);

    // A hover alone chooses nothing; the second star pressed gives 2.
    Stars(quizDone).HighlightSlider(Stars(quizDone).sliderImages[3].Get());
    // The hover was on the fourth star. Had it counted as a choice, the rating could go out as 4
    // instead of 2.
    Stars(quizDone).ResetHighlight();
    Stars(quizDone).SetValue(Stars(quizDone).sliderImages[1].Get());
    quizDone->GetObject().SetActive(false);
    ASSERT_TRUE(Settled(before + 3));
    EXPECT_EQ(Posted(before)["/api/quiz/rating"], std::vector<std::string>{R"({"id":4,"rating":2})"});

    // Shown again: the result and the achievement go again, but no rating without a new choice.
    quizDone->GetObject().SetActive(true);
    quizDone->GetObject().SetActive(false);
    // Three requests from the first showing plus a result and an achievement from the second make
    // five.
    ASSERT_TRUE(Settled(before + 5));
    // Settled returns as soon as the fifth request is in. These frames give an unwanted second
    // rating time to turn up before the counts are checked.
    StepFrames(3);
    posted = Posted(before);
    EXPECT_EQ(posted["/api/quiz/save/result"].size(), 2u);
    EXPECT_EQ(posted["/api/quiz/rating"].size(), 1u);
}

TEST_F(CompletionPostsTest, AnItemSearchWithFoundAndFailedQuestionsPostsItsResultAndRating) {
    SignIn("tok-ann", accounts::BEN_RECORD);
    const size_t before = api.RequestCount();
    PlaySearch();
    EXPECT_EQ(searchDone->resultText->text, "Found 2 of 4");
    EXPECT_EQ(searchDone->pointsText->text, "20");
    Stars(searchDone).SetValue(Stars(searchDone).sliderImages[4].Get());
    // Hidden without waiting for the result and the achievement, so this also covers posts still
    // under way when their panel closes: all three have to arrive.
    searchDone->GetObject().SetActive(false);
    ASSERT_TRUE(Settled(before + 3));
    auto posted = Posted(before);
    EXPECT_EQ(posted["/api/item-search/save/result"],
              std::vector<std::string>{R"({"id":6,"correctAnswers":2})"});
    EXPECT_EQ(posted["/api/achievements"],
              std::vector<std::string>{R"({"name":"ITEMSEARCH_6","points":20})"});
    EXPECT_EQ(posted["/api/item-search/rating"], std::vector<std::string>{R"({"id":6,"rating":5})"});
}

TEST_F(CompletionPostsTest, NothingIsPostedWhileSignedOut) {
    const size_t before = api.RequestCount();
    PlayQuiz(3);
    // A star is chosen on both panels, so the missing rating comes from being signed out and not
    // from the lack of a choice.
    Stars(quizDone).SetValue(Stars(quizDone).sliderImages[0].Get());
    quizDone->GetObject().SetActive(false);
    PlaySearch();
    Stars(searchDone).SetValue(Stars(searchDone).sliderImages[0].Get());
    searchDone->GetObject().SetActive(false);
    // There is no request to wait for, so a few frames pass to let a wrongly started post reach
    // the server.
    StepFrames(5);
    EXPECT_EQ(api.RequestCount(), before);
    // The signed-out sentence, the same points.
    EXPECT_EQ(quizDone->resultText->text, "Logged out: 3 of 5");
    EXPECT_EQ(searchDone->resultText->text, "Logged out: 2 of 4");
    EXPECT_EQ(quizDone->pointsText->text, "30");
    EXPECT_EQ(searchDone->pointsText->text, "20");
}

TEST_F(CompletionPostsTest, AFailedPostIsLoggedAndLeavesThePanelUsable) {
    SignIn("tok-ann", accounts::BEN_RECORD);
    // Only this path fails. The achievement still gets the default answer, and the message in the
    // body is what the log has to show.
    api.Answer("POST", "/api/quiz/save/result", {.status = 500, .body = R"({"message":"Results are down"})"});
    PlayQuiz(2);
    ASSERT_TRUE(StepUntil([&] { return log->Contains("warning: Results are down"); }));
    EXPECT_TRUE(log->Contains("warning: 500 " + api.BaseUrl() +
                              "api/quiz/save/result HTTP/1.1 500 Internal Server Error"));
    EXPECT_EQ(quizDone->pointsText->text, "20");
    // The achievement goes out beside the result; it has to be over before the server goes.
    ASSERT_TRUE(StepUntil([&] { return store->RunningTaskCount() == 0; }));

    // No server at all: the rating's post fails with the transport's error; the panel still closes.
    api.Stop();
    // Cleared so that the first line below belongs to the rating's post and not to the failed
    // result before it.
    log->Clear();
    Stars(quizDone).SetValue(Stars(quizDone).sliderImages[2].Get());
    quizDone->GetObject().SetActive(false);
    ASSERT_TRUE(StepUntil([&] { return store->RunningTaskCount() == 0 && !log->Lines().empty(); }));
    ASSERT_GE(log->Lines().size(), 2u);
    // A prefix test: rfind from position 0 matches only at the start. The status is 0 because no
    // HTTP answer came, and the rest of the line is the transport's own text, which is left open.
    EXPECT_EQ(log->Lines()[0].rfind("warning: 0 " + api.BaseUrl() + "api/quiz/rating ", 0), 0u)
        << log->Lines()[0];
    // With no answer there is no body to take a message from, hence the second warning.
    EXPECT_EQ(log->Lines()[1], "warning: Error parsing the message");
    EXPECT_FALSE(quizDone->GetObject().ActiveSelf());
    quizDone->GetObject().SetActive(true);
    EXPECT_EQ(quizDone->pointsText->text, "20");
}

TEST_F(CompletionPostsTest, AFinishedTourGrantsItsOwnPointsAndPostsTheChosenRatingOnHiding) {
    auto* tours = host->CreateObject("Tours")->AddComponent<TourController>();
    tours->currentTour = std::make_shared<DBTour>();
    tours->currentTour->id = 7;
    // A tour brings its own points. The 25 is granted as it stands, not worked out from a number
    // of right answers.
    tours->currentTour->achievementPoints = 25;
    host::Object* object = host->CreateObject("TourCompleted", nullptr, false);
    auto* done = object->AddComponent<UITourCompleted>();
    done->completedText = host->CreateObject("Completed", object)->AddComponent<host::TextWidget>();
    done->pointsText = host->CreateObject("Points", object)->AddComponent<host::TextWidget>();
    RatingSlider* slider = AddStars(*object);

    // Shown, a star chosen, hidden: the sentence and the points of this showing.
    auto showAndRate = [&](int star) {
        object->SetActive(true);
        // Both texts are read before the panel is hidden again, and the star is chosen afresh at
        // each showing, since showing the panel clears an earlier choice.
        const std::string shown = done->completedText->text + " / " + done->pointsText->text;
        slider->SetValue(slider->sliderImages[static_cast<size_t>(star)].Get());
        object->SetActive(false);
        return shown;
    };
    const size_t signedOut = api.RequestCount();
    EXPECT_EQ(showAndRate(1), "Tour done, sign in to keep them / 25");
    StepFrames(3);
    EXPECT_EQ(api.RequestCount(), signedOut);

    SignIn("tok-ann", accounts::BEN_RECORD);
    // Signing in sends requests too, so the signed-out count cannot serve as the base here.
    const size_t before = api.RequestCount();
    EXPECT_EQ(showAndRate(3), "Tour done, points saved / 25");
    // Two posts: the achievement on showing and the rating on hiding, where index 3 gives 4. The
    // exact count further down rules out a third.
    ASSERT_TRUE(Settled(before + 2));
    StepFrames(3);
    auto posted = Posted(before);
    EXPECT_EQ(posted["/api/achievements"], std::vector<std::string>{R"({"name":"TOUR_7","points":25})"});
    EXPECT_EQ(posted["/api/tours/rating"], std::vector<std::string>{R"({"id":7,"rating":4})"});
    EXPECT_EQ(api.RequestCount(), before + 2) << "no result report for a tour";
}

TEST_F(CompletionPostsTest, TheShootingGamesPanelSaysHowItEndedAndGrantsItsAchievementWhileSignedIn) {
    // A hidden range, so that its first frame does not start the game afresh.
    host::Object* range = host->CreateObject("Range", nullptr, false);
    auto* game = range->AddComponent<ScopeController>();
    host::Object* panel = host->CreateObject("CompletedPanel", nullptr, false);
    auto* done = panel->AddComponent<UIMinigameCompleted>();
    done->completedText = host->CreateObject("Completed", panel)->AddComponent<host::TextWidget>();
    done->resultText = host->CreateObject("Result", panel)->AddComponent<host::TextWidget>();
    game->completedPanel = panel;
    game->hits = 4;
    game->secondsTimer = 12.9f;  // 12 whole seconds: 4 x 10 - 12

    const size_t signedOut = api.RequestCount();
    // Called directly instead of waiting for the game to reach its end. It shows completedPanel
    // and fills both texts before it returns, as no frame passes before the checks.
    game->DelayedEndGame();
    EXPECT_EQ(done->completedText->text, "Game over, sign in to keep them");
    EXPECT_EQ(done->resultText->text, "28");
    StepFrames(3);
    EXPECT_EQ(api.RequestCount(), signedOut);

    SignIn("tok-ann", accounts::BEN_RECORD);
    const size_t before = api.RequestCount();
    // Hidden again so that the second end is a new showing, with the sentence chosen anew for the
    // signed-in visitor.
    panel->SetActive(false);
    game->hits = 2;
    // 2 x 10 - 30 would be -10, so the floor of one point a hit applies and gives 2. The
    // achievement has to carry that same figure.
    game->secondsTimer = 30;  // never less than a point a hit
    game->DelayedEndGame();
    EXPECT_EQ(done->completedText->text, "Game over, points saved");
    EXPECT_EQ(done->resultText->text, "2");
    ASSERT_TRUE(Settled(before + 1));
    StepFrames(3);
    EXPECT_EQ(Posted(before)["/api/achievements"],
              std::vector<std::string>{R"({"name":"SHOOTING_0","points":2})"});
    EXPECT_EQ(api.RequestCount(), before + 1) << "no result report and no rating";
}

}  // namespace
