// The quiz and item-search rows of a signed-in visitor: the result line of a stored result, none
// without one, and none once signed out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/EventManager.h"
#include "content/LocalizationText.h"
#include "tests/content/AccountFixture.h"
#include "ui/quiz/UIQuizItem.h"
#include "ui/search/UIItemSearchItem.h"

namespace {

const std::string RECORD = R"({"user":{"email":"ann@example.org","name":"Ann Lee",)"
                           R"("quizResults":[{"quizId":1,"correctAnswers":3}],)"
                           R"("searchResults":[{"searchId":2,"correctAnswers":0}]}})";

class ActivityRowTest : public accounts::AccountTest {
protected:
    ActivityRowTest() {
        LocalizationText::ResetClassState();
        WritePackageFile("LocalizationText.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<LocalizationText><TextKeys><TextKey name="@Of"><en>of</en><de>von</de></TextKey></TextKeys></LocalizationText>
)");
        host->CreateObject("Hub")->AddComponent<EventManager>();
    }
    ~ActivityRowTest() override { LocalizationText::ResetClassState(); }

    // A row of either kind with its result frame and line.
    template <class Row>
    Row* MakeRow(const std::string& name) {
        host::Object* object = host->CreateObject(name);
        auto* row = object->AddComponent<Row>();
        row->resultObject = host->CreateObject("Result", object, false);
        row->resultText = host->CreateObject("ResultText", object)->AddComponent<host::TextWidget>();
        return row;
    }
    // The result line as the visitor sees it, "-" when its frame is hidden.
    template <class Row>
    static std::string Line(const Row& row) {
        return row.resultObject->ActiveSelf() ? row.resultText->text : "-";
    }
};

std::shared_ptr<DBQuiz> Quiz(int id) {
    auto quiz = std::make_shared<DBQuiz>();
    quiz->id = id;
    quiz->questions.resize(4);
    return quiz;
}

std::shared_ptr<DBItemSearch> Search(int id) {
    auto search = std::make_shared<DBItemSearch>();
    search->id = id;
    search->questions.resize(4);
    return search;
}

TEST_F(ActivityRowTest, TheRowsShowTheSignedInVisitorsStoredResultOutOfTheQuestions) {
    SignIn("tok-ann", RECORD);
    auto* quizRow = MakeRow<UIQuizItem>("QuizRow");
    auto* searchRow = MakeRow<UIItemSearchItem>("SearchRow");
    quizRow->SetQuizItem(Quiz(1), nullptr);
    searchRow->SetSearchItem(Search(2), nullptr);
    EXPECT_EQ(Line(*quizRow), "3 of 4");
    EXPECT_EQ(Line(*searchRow), "0 of 4") << "a result of 0 is a result";
    // A language switch while they are shown.
    LocalizationText::SetLanguage("de");
    EXPECT_EQ(Line(*quizRow), "3 von 4");
    EXPECT_EQ(Line(*searchRow), "0 von 4");
    LocalizationText::SetLanguage("en");

    // No stored result for these ones.
    quizRow->SetQuizItem(Quiz(2), nullptr);
    searchRow->SetSearchItem(Search(1), nullptr);
    EXPECT_EQ(Line(*quizRow), "-");
    EXPECT_EQ(Line(*searchRow), "-");

    controller->LogOut();
    quizRow->SetQuizItem(Quiz(1), nullptr);
    searchRow->SetSearchItem(Search(2), nullptr);
    EXPECT_EQ(Line(*quizRow), "-");
    EXPECT_EQ(Line(*searchRow), "-");
}

}  // namespace
