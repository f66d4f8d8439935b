// The item search: the state of each question across guesses and switches, the question rows'
// looks, the list that selects its first row, and the exhibit panel's calls through its seams.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/LocalizationText.h"
#include "host/media/Sprite.h"
#include "host/media/Texture.h"
#include "host/ui/Picture.h"
#include "tests/ui/common/CatalogueFixture.h"
#include "ui/search/ItemSearchController.h"
#include "ui/search/UIItemSearchItem.h"
#include "ui/search/UIItemSearchlist.h"
#include "ui/search/UISearchQuestionItem.h"
#include "ui/shell/ButtonGroupItem.h"

namespace {

using S = SearchStatus;

const std::string TABLE = R"(<?xml version="1.0" encoding="utf-8"?>
<LocalizationText><TextKeys>
  <TextKey name="@StartSearch"><en>Start search</en></TextKey>
  <TextKey name="@Searching"><en>Searching</en></TextKey>
  <TextKey name="@SearchFailed"><en>Not found</en></TextKey>
  <TextKey name="@Question"><en>Question</en></TextKey>
</TextKeys></LocalizationText>
)";

std::shared_ptr<DBItemSearch> Search(int id, std::vector<int> exhibits) {
    auto search = std::make_shared<DBItemSearch>();
    search->id = id;
    for (int e : exhibits) search->questions.push_back({"clue " + std::to_string(e), e});
    return search;
}

class ItemSearchTest : public testsupport::CatalogueTest {
protected:
    ItemSearchTest() {
        ItemSearchController::ResetClassState();
        UISearchQuestionItem::ResetClassState();
        WritePackageFile("LocalizationText.xml", TABLE);
        controller = host->CreateObject("Search")->AddComponent<ItemSearchController>();
    }
    ~ItemSearchTest() override {
        host.reset();
        ItemSearchController::ResetClassState();
        UISearchQuestionItem::ResetClassState();
        ButtonGroupItem::buttons.clear();
        LocalizationText::ResetClassState();
    }

    std::vector<S> States(int searchId, const std::vector<int>& exhibits) {
        std::vector<S> states;
        for (int e : exhibits) states.push_back(controller->GetItemSearchStatus(searchId, e));
        return states;
    }

    ItemSearchController* controller = nullptr;
};

TEST_F(ItemSearchTest, QuestionsKeepTheirTriesAcrossSwitchesAndTheThirdWrongGuessFails) {
    auto a = Search(1, {11, 12, 13});
    controller->StartItemSearch(a, 11);
    EXPECT_FALSE(controller->GuessItem(99));
    EXPECT_FALSE(controller->GuessItem(99));
    controller->StartItemSearch(a, 12);
    EXPECT_EQ(States(1, {11, 12, 13}), (std::vector<S>{S::NotFound, S::SearchInProgress, S::NotFound}));
    EXPECT_TRUE(controller->GuessItem(12));
    controller->StartItemSearch(a, 11);
    EXPECT_EQ(controller->GetRemainingAttemps(), 1);
    EXPECT_FALSE(controller->GuessItem(12));
    EXPECT_EQ(States(1, {11, 12, 13}), (std::vector<S>{S::SearchFailed, S::ItemFound, S::NotFound}));
    // A question no longer in progress takes no guess.
    EXPECT_FALSE(controller->GuessItem(11));
    EXPECT_EQ(controller->GetItemSearchStatus(1, 11), S::SearchFailed);
    EXPECT_TRUE(controller->IsSearchInProgress());
    controller->StartItemSearch(a, 13);
    EXPECT_TRUE(controller->GuessItem(13));
    EXPECT_FALSE(controller->IsSearchInProgress());
    EXPECT_TRUE(controller->CheckIfSearchIsFinished());
    EXPECT_EQ(controller->GetCorrectAnswers(), 2);
    EXPECT_EQ(controller->GetQuestionsNumber(), 3);

    // Another search drops the first one's state.
    controller->StartItemSearch(Search(2, {21, 22}), 22);
    EXPECT_EQ(controller->GetItemSearchStatus(1, 12), S::NotFound);
    EXPECT_EQ(States(2, {21, 22}), (std::vector<S>{S::NotFound, S::SearchInProgress}));
    EXPECT_EQ(controller->GetRemainingItems(), 2);
}

TEST_F(ItemSearchTest, TheListSelectsItsFirstRowAndTheQuestionRowsFollowTheSearch) {
    LoadCatalogue(R"({"itemsSearch":[{"id":1,"name":"Champions","rating":2.5,"questions":[)"
                  R"({"question":"medal","exhibitId":11},{"question":"skis","exhibitId":12}]},)"
                  R"({"id":2,"name":"Origins","rating":3.5,"questions":[]}]})");
    host::Sprite* on = host::Sprite::Create(host::Texture::Create(2, 2));
    host::Sprite* off = host::Sprite::Create(host::Texture::Create(2, 2));
    host::Object* searchRow = host->CreateObject("SearchRow", nullptr, false);
    auto* item = searchRow->AddComponent<UIItemSearchItem>();
    for (int i = 0; i < 5; ++i)
        item->starImages.emplace_back(host->CreateObject("Star", searchRow)->AddComponent<host::Picture>());
    item->activeRating = on;
    item->inactiveRating = off;
    auto* radio = searchRow->AddComponent<ButtonGroupItem>();
    radio->buttonGroupId = 5;
    radio->activateEvent.sceneListeners.push_back({nullptr, item, "SelectItemSearch", std::nullopt});
    host::Object* questionRow = host->CreateObject("QuestionRow", nullptr, false);
    auto* question = questionRow->AddComponent<UISearchQuestionItem>();
    question->questionButtonText = host->CreateObject("Label", questionRow)->AddComponent<host::TextWidget>();
    question->numberText = host->CreateObject("Number", questionRow)->AddComponent<host::TextWidget>();
    host::Object* listObject = host->CreateObject("SearchList", nullptr, false);
    auto* list = listObject->AddComponent<UIItemSearchlist>();
    list->itemPrefab = searchRow;
    list->parentRoot = host->CreateObject("Searches", listObject);
    list->questionPrefab = questionRow;
    list->questionRoot = host->CreateObject("Questions", listObject);
    list->noGamesText = host->CreateObject("NoGames", listObject);
    listObject->SetActive(true);

    EXPECT_FALSE(list->noGamesText->ActiveSelf());
    auto searches = list->parentRoot->Children();
    ASSERT_EQ(searches.size(), 2u);
    auto lit = [&](host::Object* row) {
        int n = 0;
        for (auto& star : row->GetComponent<UIItemSearchItem>()->starImages) n += star->sprite.Get() == on;
        return n;
    };
    EXPECT_EQ(lit(searches[0]), 2);  // 2.5 rounds to 2
    EXPECT_EQ(lit(searches[1]), 4);  // 3.5 to 4
    auto questions = list->questionRoot->Children();
    ASSERT_EQ(questions.size(), 2u);
    auto label = [&](size_t n) {
        return questions[n]->GetComponent<UISearchQuestionItem>()->questionButtonText->text;
    };
    EXPECT_EQ(label(0), "START SEARCH");
    EXPECT_EQ(questions[1]->GetComponent<UISearchQuestionItem>()->numberText->text, "Question 2");

    // Taking up the second question, then the first: both rows change at once.
    questions[1]->GetComponent<UISearchQuestionItem>()->StartItemSearch();
    EXPECT_EQ(label(1), "SEARCHING...");
    questions[0]->GetComponent<UISearchQuestionItem>()->StartItemSearch();
    EXPECT_EQ(label(0), "SEARCHING...");
    EXPECT_EQ(label(1), "START SEARCH");
    for (int guess = 0; guess < 3; ++guess) controller->GuessItem(99);
    UISearchQuestionItem::SetAllItemStatus();
    EXPECT_EQ(label(0), "NOT FOUND");
    EXPECT_EQ(questions[0]->GetComponent<UISearchQuestionItem>()->questionButtonText->color,
              host::Color::Red());
    // A failed question's button does nothing.
    questions[0]->GetComponent<UISearchQuestionItem>()->StartItemSearch();
    EXPECT_EQ(controller->GetItemSearchStatus(1, 11), S::SearchFailed);

    // Shown again, the list selects its first search again and the rows show the state kept.
    listObject->SetActive(false);
    listObject->SetActive(true);
    questions = list->questionRoot->Children();
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(label(0), "NOT FOUND");
    EXPECT_EQ(label(1), "START SEARCH");
}

}  // namespace
