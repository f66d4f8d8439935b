// The quiz list and the running quiz: the rows' stars and results, the answer that counts by id,
// the timed feedback in scaled frame time and the end on the completion panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ProfileController.h"
#include "host/media/Sprite.h"
#include "host/media/Texture.h"
#include "host/ui/Picture.h"
#include "tests/ui/common/CatalogueFixture.h"
#include "ui/quiz/UIQuizItem.h"
#include "ui/quiz/UIQuizList.h"
#include "ui/quiz/UIQuizPanel.h"

namespace {

constexpr float DT = 1.0f / 32;  // exact in binary: 32 frames make exactly one second

class QuizTest : public testsupport::CatalogueTest {
protected:
    QuizTest() {
        panel = host->CreateObject("QuizPanel", nullptr, false)->AddComponent<UIQuizPanel>();
        for (int j = 0; j < UIQuizPanel::QUESTION_NUMBER; ++j) {
            host::Object* object = host->CreateObject("Answer" + std::to_string(j), &panel->GetObject());
            auto* button = object->AddComponent<UIQuizButton>();
            button->buttonImage = object->AddComponent<host::Picture>();
            button->answerText = host->CreateObject("Text", object)->AddComponent<host::TextWidget>();
            button->numberText = host->CreateObject("Letter", object)->AddComponent<host::TextWidget>();
            button->correctSprite = right;
            button->incorrectSprite = wrong;
            button->neutralColor = NEUTRAL;
            button->correctColor = SELECTED;
            panel->quizButtons.emplace_back(button);
        }
        panel->questionNumber =
            host->CreateObject("Number", &panel->GetObject())->AddComponent<host::TextWidget>();
        done = host->CreateObject("Completed", nullptr, false);
        panel->quizCompletedPanel = done;
    }

    UIQuizButton& Button(int j) { return *panel->quizButtons[static_cast<size_t>(j)]; }
    bool Selected(int j) { return Button(j).buttonImage->color == SELECTED; }
    bool Wrong(int j) { return Button(j).buttonImage->sprite.Get() == wrong; }

    void Start(std::shared_ptr<DBQuiz> quiz) {
        panel->GetObject().SetActive(true);
        panel->StartQuiz(std::move(quiz));
    }

    static constexpr host::Color NEUTRAL{0.5f, 0.5f, 0.5f, 1};
    // Translucent, so that the label's opaque copy of it shows.
    static constexpr host::Color SELECTED{0.9f, 0.7f, 0.2f, 0.5f};
    host::Sprite* right = host::Sprite::Create(host::Texture::Create(2, 2));
    host::Sprite* wrong = host::Sprite::Create(host::Texture::Create(2, 2));
    UIQuizPanel* panel = nullptr;
    host::Object* done = nullptr;
};

std::shared_ptr<DBQuiz> Quiz(std::vector<DBQuiz::QuizQuestion> questions) {
    auto quiz = std::make_shared<DBQuiz>();
    quiz->id = 3;
    quiz->questions = std::move(questions);
    return quiz;
}

TEST_F(QuizTest, TheRightAnswerCountsByIdAndOnlyTheFirstTapOfAQuestion) {
    // The right answer (id 7) sits at position 2.
    Start(Quiz({{"q1", 7, {{1, "a"}, {5, "b"}, {7, "c"}}}, {"q2", 9, {{9, "x"}, {8, "y"}}}}));
    EXPECT_EQ(panel->questionNumber->text, "1 / 2");
    EXPECT_TRUE(Button(2).GetObject().ActiveSelf());
    EXPECT_FALSE(Button(3).GetObject().ActiveSelf());
    panel->RecieveAnswer(2);
    panel->RecieveAnswer(0);
    EXPECT_EQ(panel->correctAnswers, 1);
    EXPECT_TRUE(Selected(2));
    EXPECT_FALSE(Selected(0));
    // The selected button's texts are white; the others keep the label in the selected colour,
    // opaque, and the answer in black.
    EXPECT_EQ(Button(2).numberText->color, host::Color::White());
    EXPECT_EQ(Button(2).answerText->color, host::Color::White());
    EXPECT_EQ(Button(0).numberText->color, (host::Color{0.9f, 0.7f, 0.2f, 1}));
    EXPECT_EQ(Button(0).answerText->color, host::Color::Black());
}

TEST_F(QuizTest, OnlyAShownButtonAnswersAndThereIsNoQuestionBeforeTheFirst) {
    // The right answer is the fifth, which no button shows.
    Start(Quiz({{"q1", 5, {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}}}}));
    for (int number : {4, 5, -1}) {
        panel->RecieveAnswer(number);
        EXPECT_FALSE(panel->questionAnswered) << number;
    }
    EXPECT_EQ(panel->correctAnswers, 0);
    panel->SetQuestion(-1);
    EXPECT_EQ(panel->currentQuestion, 0);
    EXPECT_EQ(panel->questionNumber->text, "1 / 1");
    EXPECT_TRUE(log->Contains("warning: The quiz panel has no question -1 to show"));
    panel->RecieveAnswer(3);
    EXPECT_TRUE(panel->questionAnswered);
}

TEST_F(QuizTest, AWrongTapShowsTheRightAnswerAfterASecondBlinksItSixTimesAndMovesOn) {
    Start(Quiz(
        {{"q1", 7, {{1, "a"}, {7, "b"}, {2, "c"}, {3, "d"}, {4, "e"}, {5, "f"}}}, {"q2", 1, {{1, "a"}}}}));
    // Six answers: only four offered.
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(Button(j).GetObject().ActiveSelf());
    panel->RecieveAnswer(0);
    StepFrames(32, DT);  // 1.0 s: not yet over
    EXPECT_FALSE(Wrong(0));
    EXPECT_FALSE(Selected(1));
    StepFrames(1, DT);
    EXPECT_TRUE(Wrong(0));
    EXPECT_TRUE(Selected(1));
    // Hidden, the feedback stands still.
    panel->GetObject().SetActive(false);
    StepFrames(100, DT);
    EXPECT_EQ(panel->blinkNumber, 0);
    panel->GetObject().SetActive(true);
    // The right answer's look after each toggle; the sixth brings the next question.
    std::vector<bool> looks;
    int frames = 0;
    for (int toggles = 0; panel->currentQuestion == 0 && frames < 100; ++frames) {
        StepFrames(1, DT);
        if (panel->blinkNumber > toggles && panel->currentQuestion == 0) looks.push_back(Selected(1));
        toggles = panel->blinkNumber;
    }
    EXPECT_EQ(looks, (std::vector<bool>{false, true, false, true, false}));
    // Six toggles 0.2 s apart take 1.2 s: the 39th frame of 1/32 s, as what a frame runs past a
    // toggle counts toward the next one (restarting each wait would take 6 x 7 frames).
    EXPECT_EQ(frames, 39);
    EXPECT_EQ(panel->currentQuestion, 1);
    EXPECT_EQ(panel->questionNumber->text, "2 / 2");
    EXPECT_EQ(panel->correctAnswers, 0);
}

TEST_F(QuizTest, ARightAnswerThatNoButtonShowsStillMovesOnAndTheLastQuestionEndsOnTheCompletionPanel) {
    Start(Quiz({{"q1", 99, {{1, "a"}, {2, "b"}}}}));
    panel->RecieveAnswer(1);
    StepFrames(33 + 6 * 7, DT);
    EXPECT_TRUE(done->ActiveSelf());
    EXPECT_FALSE(panel->GetObject().ActiveSelf());

    // No questions at all: the completion panel at once.
    done->SetActive(false);
    Start(Quiz({}));
    EXPECT_TRUE(done->ActiveSelf());
    EXPECT_EQ(panel->GetTotalQuestion(), 0);
}

TEST_F(QuizTest, TheListShowsARowPerQuizWithItsStarsAndTheSignedInVisitorsResult) {
    LoadCatalogue(R"({"quizzes":[{"id":1,"name":"Basics","quizRating":2.5,"questions":[{},{},{},{},{}]},)"
                  R"({"id":2,"name":"Rifles","quizRating":0}]})");
    host::Object* rowTemplate = host->CreateObject("QuizRow", nullptr, false);
    auto* item = rowTemplate->AddComponent<UIQuizItem>();
    for (int i = 0; i < 5; ++i)
        item->starImages.emplace_back(host->CreateObject("Star", rowTemplate)->AddComponent<host::Picture>());
    item->activeRating = right;
    item->inactiveRating = wrong;
    item->resultObject = host->CreateObject("Result", rowTemplate);
    item->quizName = host->CreateObject("Name", rowTemplate)->AddComponent<host::TextWidget>();
    host::Object* listObject = host->CreateObject("QuizList", nullptr, false);
    auto* list = listObject->AddComponent<UIQuizList>();
    list->itemPrefab = rowTemplate;
    list->parentRoot = host->CreateObject("Rows", listObject);
    list->quizPanel = panel;
    listObject->SetActive(true);

    auto rows = list->parentRoot->Children();
    ASSERT_EQ(rows.size(), 2u);
    auto lit = [&](host::Object* row) {
        int n = 0;
        for (auto& star : row->GetComponent<UIQuizItem>()->starImages) n += star->sprite.Get() == right;
        return n;
    };
    // 2.5 rounds to 2: stars 0 to 2; a rating of 0 still lights one.
    EXPECT_EQ(lit(rows[0]), 3);
    EXPECT_EQ(lit(rows[1]), 1);
    // Nobody signed in: no result line.
    EXPECT_FALSE(rows[0]->GetComponent<UIQuizItem>()->resultObject->ActiveSelf());

    rows[1]->GetComponent<UIQuizItem>()->StartQuiz();
    EXPECT_FALSE(listObject->ActiveSelf());
    EXPECT_TRUE(done->ActiveSelf());  // the second quiz has no questions
    EXPECT_EQ(panel->GetCurrentQuiz()->name, "Rifles");
}

}  // namespace
