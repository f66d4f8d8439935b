// The item search: the state of each question across guesses and switches, the question rows'
// looks, the list that selects its first row, and the exhibit panel's calls through its seams.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/LocalizationText.h"
#include "content/UISpriteDownload.h"
#include "host/media/Sprite.h"
#include "host/media/Texture.h"
#include "host/ui/Picture.h"
#include "tests/ui/common/CatalogueFixture.h"
#include "ui/exhibit/ExhibitPanelSeams.h"
#include "ui/search/ItemSearchController.h"
#include "ui/search/UIItemSearchItem.h"
#include "ui/search/UIItemSearchlist.h"
#include "ui/search/UISearchQuestionItem.h"
#include "ui/shell/ButtonGroupItem.h"

namespace {

using S = SearchStatus;

// The rows alter some of these texts, so the expected labels differ from the table: "Start search"
// is shown as "START SEARCH" and "Searching" as "SEARCHING...", while "Question" keeps its case
// and gains a number, as in "Question 2".
const std::string TABLE = R"(<?xml version="1.0" encoding="utf-8"?>
<LocalizationText><TextKeys>
  <TextKey name="@StartSearch"><en>Start search</en></TextKey>
  <TextKey name="@Searching"><en>Searching</en></TextKey>
  <TextKey name="@SearchFailed"><en>Not found</en></TextKey>
  <TextKey name="@ItemFound"><en>Found</en></TextKey>
  <TextKey name="@Question"><en>Question</en></TextKey>
</TextKeys></LocalizationText>
)";

// Makes one question per exhibit id, in the order given, so {11, 12} yields "clue 11" and "clue
// 12". An id may be repeated, which gives two questions with the same answer.
std::shared_ptr<DBItemSearch> Search(int id, std::vector<int> exhibits) {
    auto search = std::make_shared<DBItemSearch>();
    search->id = id;
    for (int e : exhibits) search->questions.push_back({"clue " + std::to_string(e), e});
    return search;
}

// Tests drive the controller either directly, through the question rows, or through the exhibit
// panel's seam. All three meet in the same controller, and part of the state is static, so each
// test starts and ends by clearing it.
class ItemSearchTest : public testsupport::CatalogueTest {
protected:
    ItemSearchTest() {
        // Static state outlives a test within one process, so it is cleared before the new
        // controller exists; otherwise a test could see the searches of the one before.
        ItemSearchController::ResetClassState();
        UISearchQuestionItem::ResetClassState();
        WritePackageFile("LocalizationText.xml", TABLE);
        controller = host->CreateObject("Search")->AddComponent<ItemSearchController>();
    }
    ~ItemSearchTest() override {
        // The host goes first, so the components are torn down while the static state they may use
        // is still there. The resets after it then clear whatever the teardown left.
        host.reset();
        ItemSearchController::ResetClassState();
        UISearchQuestionItem::ResetClassState();
        ButtonGroupItem::buttons.clear();
        LocalizationText::ResetClassState();
    }

    // Statuses come back in the order of the ids asked for, so a whole search can be compared in
    // one expectation.
    std::vector<S> States(int searchId, const std::vector<int>& exhibits) {
        std::vector<S> states;
        for (int e : exhibits) states.push_back(controller->GetItemSearchStatus(searchId, e));
        return states;
    }

    // The list panel, hidden, with its row templates: search rows coloured by their radio state,
    // question rows with a picture.
    UIItemSearchlist* BuildList() {
        // The template is created inactive, so its components don't start before the fields below
        // are filled.
        host::Object* searchRow = host->CreateObject("SearchRow", nullptr, false);
        auto* item = searchRow->AddComponent<UIItemSearchItem>();
        for (int i = 0; i < 5; ++i)
            item->starImages.emplace_back(
                host->CreateObject("Star", searchRow)->AddComponent<host::Picture>());
        item->activeRating = on;
        item->inactiveRating = off;
        item->backgroundImage = host->CreateObject("Background", searchRow)->AddComponent<host::Picture>();
        item->activeColor = ACTIVE;
        item->inactiveColor = INACTIVE;
        auto* radio = searchRow->AddComponent<ButtonGroupItem>();
        // Rows made from this template share the group id, which is what lets the activation of
        // one row switch the colour of the others.
        radio->buttonGroupId = 5;
        // Both listeners name their operation as a scene would. No fixed argument is bound, so the
        // colour depends on the on or off value that the trigger event raises for each row.
        radio->activateEvent.sceneListeners.push_back({nullptr, item, "SelectItemSearch", std::nullopt});
        radio->triggerEvent.sceneListeners.push_back({nullptr, item, "SetActiveColor", std::nullopt});
        host::Object* questionRow = host->CreateObject("QuestionRow", nullptr, false);
        auto* question = questionRow->AddComponent<UISearchQuestionItem>();
        question->questionButtonText =
            host->CreateObject("Label", questionRow)->AddComponent<host::TextWidget>();
        question->numberText = host->CreateObject("Number", questionRow)->AddComponent<host::TextWidget>();
        questionRow->AddComponent<UISpriteDownload>()->image = questionRow->AddComponent<host::Picture>();
        // The list stays hidden until the test shows it, because showing is what fills it: the
        // catalogue and both templates have to be in place by then.
        host::Object* listObject = host->CreateObject("SearchList", nullptr, false);
        auto* list = listObject->AddComponent<UIItemSearchlist>();
        list->itemPrefab = searchRow;
        list->parentRoot = host->CreateObject("Searches", listObject);
        list->questionPrefab = questionRow;
        list->questionRoot = host->CreateObject("Questions", listObject);
        list->noGamesText = host->CreateObject("NoGames", listObject);
        return list;
    }

    static constexpr host::Color ACTIVE{0.95f, 0.7f, 0.24f, 1};
    static constexpr host::Color INACTIVE{0.18f, 0.25f, 0.32f, 1};
    // Two separate sprites, so a star is known to be lit by comparing pointers.
    host::Sprite* on = host::Sprite::Create(host::Texture::Create(2, 2));
    host::Sprite* off = host::Sprite::Create(host::Texture::Create(2, 2));
    ItemSearchController* controller = nullptr;
};

// Three tries belong to each question and not to the search: 11 uses two, rests while 12 is found,
// and fails on its third.
TEST_F(ItemSearchTest, QuestionsKeepTheirTriesAcrossSwitchesAndTheThirdWrongGuessFails) {
    auto a = Search(1, {11, 12, 13});
    controller->StartItemSearch(a, 11);
    EXPECT_FALSE(controller->GuessItem(99));
    EXPECT_FALSE(controller->GuessItem(99));
    // Leaving 11 puts it back to NotFound, but its two wrong guesses are kept: on the return below
    // it has 3 - 2 = 1 try left.
    controller->StartItemSearch(a, 12);
    EXPECT_EQ(States(1, {11, 12, 13}), (std::vector<S>{S::NotFound, S::SearchInProgress, S::NotFound}));
    EXPECT_TRUE(controller->GuessItem(12));
    controller->StartItemSearch(a, 11);
    EXPECT_EQ(controller->GetRemainingAttemps(), 1);
    // 12 is a right answer elsewhere in this search, yet it counts as wrong for question 11 and
    // uses up the last try.
    EXPECT_FALSE(controller->GuessItem(12));
    EXPECT_EQ(States(1, {11, 12, 13}), (std::vector<S>{S::SearchFailed, S::ItemFound, S::NotFound}));
    // A question no longer in progress takes no guess.
    EXPECT_FALSE(controller->GuessItem(11));
    EXPECT_EQ(controller->GetItemSearchStatus(1, 11), S::SearchFailed);
    // This speaks of the search as a whole: 11 has failed and 12 is found, but 13 is still open.
    EXPECT_TRUE(controller->IsSearchInProgress());
    controller->StartItemSearch(a, 13);
    EXPECT_TRUE(controller->GuessItem(13));
    EXPECT_FALSE(controller->IsSearchInProgress());
    // A search is finished once no question is open, failed ones included: here two are found and
    // one failed.
    EXPECT_TRUE(controller->CheckIfSearchIsFinished());
    EXPECT_EQ(controller->GetCorrectAnswers(), 2);
    EXPECT_EQ(controller->GetQuestionsNumber(), 3);

    // Another search drops the first one's state.
    controller->StartItemSearch(Search(2, {21, 22}), 22);
    // An exhibit of a search that is no longer held reads as NotFound, although 12 was found a
    // moment ago.
    EXPECT_EQ(controller->GetItemSearchStatus(1, 12), S::NotFound);
    EXPECT_EQ(States(2, {21, 22}), (std::vector<S>{S::NotFound, S::SearchInProgress}));
    // Both the untouched question and the one in progress count as remaining.
    EXPECT_EQ(controller->GetRemainingItems(), 2);
}

// Questions are chosen by exhibit id, so two questions with the same id can't be told apart by the
// caller. The controller takes them in turn, and one correct guess settles just one of them.
TEST_F(ItemSearchTest, TwoQuestionsOnOneExhibitAreFoundOneAfterTheOther) {
    auto twice = Search(1, {11, 12, 11});
    controller->StartItemSearch(twice, 11);
    EXPECT_TRUE(controller->GuessItem(11));
    EXPECT_TRUE(controller->IsSearchInProgress());
    // Wrong guesses now reach the other question of that exhibit, and its tries are the ones told.
    EXPECT_FALSE(controller->GuessItem(99));
    // The second question has its own count: 3 - 1 = 2 after one wrong guess.
    EXPECT_EQ(controller->GetRemainingAttemps(), 2);
    EXPECT_TRUE(controller->GuessItem(11));
    EXPECT_EQ(controller->GetCorrectAnswers(), 2);
    controller->StartItemSearch(twice, 12);
    EXPECT_TRUE(controller->GuessItem(12));
    EXPECT_FALSE(controller->IsSearchInProgress());
    EXPECT_TRUE(controller->CheckIfSearchIsFinished());
}

// The seam has three answers: true for a find, false for a wrong guess, and an empty optional when
// no question is in progress. The last must stay distinct from false, or the panel would report a
// wrong guess that was never counted.
TEST_F(ItemSearchTest, AGuessThatNoQuestionTakesLeavesTheExhibitPanelNothingToSay) {
    auto a = Search(1, {11, 12});
    controller->StartItemSearch(a, 11);
    ASSERT_TRUE(ExhibitPanelSeams::guessItem);
    EXPECT_EQ(ExhibitPanelSeams::guessItem(99), std::optional<bool>(false));
    EXPECT_EQ(ExhibitPanelSeams::guessItem(11), std::optional<bool>(true));
    // The question chosen last is found, the other still open: a guess has nothing to act on.
    ASSERT_TRUE(controller->IsSearchInProgress());
    // The three ids cover an unknown exhibit, one already found, and one whose question is open
    // but was not taken up. None of them may change a status or cost a try.
    for (int exhibit : {99, 11, 12})
        EXPECT_EQ(ExhibitPanelSeams::guessItem(exhibit), std::nullopt) << exhibit;
    EXPECT_EQ(States(1, {11, 12}), (std::vector<S>{S::ItemFound, S::NotFound}));
    EXPECT_EQ(controller->GetRemainingAttemps(), 2) << "the one wrong guess before the find";
    EXPECT_TRUE(log->Contains("warning: There is no question in progress to guess for"));
}

TEST_F(ItemSearchTest, TheListSelectsItsFirstRowAndTheQuestionRowsFollowTheSearch) {
    // The second search has no questions, so finding two question rows later also shows that the
    // first search was the one selected.
    LoadCatalogue(R"({"elements":[{"id":12,"itemTypeId":1,"spriteUrl":"https://pics.example/skis.webp"}],)"
                  R"("itemsSearch":[{"id":1,"name":"Champions","rating":2.5,"questions":[)"
                  R"({"question":"medal","exhibitId":11},{"question":"skis","exhibitId":12}]},)"
                  R"({"id":2,"name":"Origins","rating":3.5,"questions":[]}]})");
    UIItemSearchlist* list = BuildList();
    host::Object* listObject = &list->GetObject();
    listObject->SetActive(true);

    EXPECT_FALSE(list->noGamesText->ActiveSelf());
    auto searches = list->parentRoot->Children();
    ASSERT_EQ(searches.size(), 2u);
    // Counts the lit stars by adding up the comparisons, each worth 0 or 1.
    auto lit = [&](host::Object* row) {
        int n = 0;
        for (auto& star : row->GetComponent<UIItemSearchItem>()->starImages) n += star->sprite.Get() == on;
        return n;
    };
    // Halves go to the even neighbour. Rounding halves up would light 3 stars for 2.5, and cutting
    // off the fraction would light 3 for 3.5.
    EXPECT_EQ(lit(searches[0]), 2);  // 2.5 rounds to 2
    EXPECT_EQ(lit(searches[1]), 4);  // 3.5 to 4
    // The first row is the active one.
    auto colour = [&](host::Object* row) {
        return row->GetComponent<UIItemSearchItem>()->backgroundImage->color;
    };
    EXPECT_EQ(colour(searches[0]), ACTIVE);
    // The row that was not selected is coloured too, since a group raises its trigger event for
    // inactive members as well.
    EXPECT_EQ(colour(searches[1]), INACTIVE);
    auto questions = list->questionRoot->Children();
    ASSERT_EQ(questions.size(), 2u);
    auto label = [&](size_t n) {
        return questions[n]->GetComponent<UISearchQuestionItem>()->questionButtonText->text;
    };
    EXPECT_EQ(label(0), "START SEARCH");
    // The number is the row's position counted from one, so index 1 reads "Question 2".
    EXPECT_EQ(questions[1]->GetComponent<UISearchQuestionItem>()->numberText->text, "Question 2");

    // Taking up the second question, then the first: both rows change at once.
    questions[1]->GetComponent<UISearchQuestionItem>()->StartItemSearch();
    EXPECT_EQ(label(1), "SEARCHING...");
    questions[0]->GetComponent<UISearchQuestionItem>()->StartItemSearch();
    EXPECT_EQ(label(0), "SEARCHING...");
    EXPECT_EQ(label(1), "START SEARCH");
    // These guesses go straight to the controller, so the rows are refreshed through
    // SetAllItemStatus before their labels are read.
    for (int guess = 0; guess < 3; ++guess) controller->GuessItem(99);
    UISearchQuestionItem::SetAllItemStatus();
    EXPECT_EQ(label(0), "NOT FOUND");
    EXPECT_EQ(questions[0]->GetComponent<UISearchQuestionItem>()->questionButtonText->color,
              host::Color::Red());
    // A failed question's button does nothing.
    questions[0]->GetComponent<UISearchQuestionItem>()->StartItemSearch();
    EXPECT_EQ(controller->GetItemSearchStatus(1, 11), S::SearchFailed);
    // A found question shows its exhibit's picture; a failed one none.
    questions[1]->GetComponent<UISearchQuestionItem>()->StartItemSearch();
    // The failure of the first question doesn't end the search: the second can still be taken up
    // and found.
    EXPECT_TRUE(controller->GuessItem(12));
    UISearchQuestionItem::SetAllItemStatus();
    EXPECT_EQ(label(1), "FOUND");
    auto picture = [&](size_t n) { return questions[n]->GetComponent<UISpriteDownload>()->currentSprite; };
    EXPECT_EQ(picture(1), "https://pics.example/skis.webp");
    EXPECT_EQ(picture(0), std::nullopt);

    // Shown again, the list selects its first search again and the rows show the state kept.
    listObject->SetActive(false);
    listObject->SetActive(true);
    // The rows are read again because the list may have replaced them. The label lambda captures
    // this vector by reference, so the checks below look at the new rows. A size of 2 also shows
    // that the old rows did not pile up.
    questions = list->questionRoot->Children();
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(label(0), "NOT FOUND");
    EXPECT_EQ(label(1), "FOUND");

    // Activating the second row moves the colour.
    searches[1]->GetComponent<ButtonGroupItem>()->Activate();
    EXPECT_EQ(colour(searches[0]), INACTIVE);
    EXPECT_EQ(colour(searches[1]), ACTIVE);
}

// With no first row to select, showing the list must get by without a selection and leave both
// roots empty.
TEST_F(ItemSearchTest, AnEmptyListSaysThereAreNoGamesAndSelectsNothing) {
    LoadCatalogue(R"({"itemsSearch":[]})");
    UIItemSearchlist* list = BuildList();
    list->GetObject().SetActive(true);
    EXPECT_TRUE(list->noGamesText->ActiveSelf());
    EXPECT_TRUE(list->parentRoot->Children().empty());
    EXPECT_TRUE(list->questionRoot->Children().empty());
}

}  // namespace
