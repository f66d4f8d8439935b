#pragma once
// The running item search: one entry per question with its state and tries left. The exhibit
// panel's guesses reach it; the state lives in memory only, for as long as the controller lives.
#include <memory>
#include <tuple>
#include <vector>

#include "content/Records.h"
#include "host/core/Object.h"
#include "host/core/Ref.h"
#include "host/scene/ComponentRegistry.h"

enum class SearchStatus : int { ItemFound = 0, SearchInProgress = 1, NotFound = 2, SearchFailed = 3 };

class ItemSearchController : public host::Behaviour {
public:
    struct CurrentSearchStatus {
        int itemId = 0;
        SearchStatus status = SearchStatus::NotFound;
        int triesLeft = 0;
    };

    static constexpr int SEARCH_TRIES = 3;
    static inline host::Ref<ItemSearchController> instance;

    bool searchInProgress = false;
    std::shared_ptr<DBItemSearch> currentSearch;
    int currentItem = 0;
    std::vector<CurrentSearchStatus> searchStatus;

    void OnCreated() override;

    void StartItemSearch(std::shared_ptr<DBItemSearch> itemSearch, int itemId);
    bool GuessItem(int exhibitId);
    bool IsSearchInProgress() const { return searchInProgress; }
    SearchStatus GetItemSearchStatus(int searchId, int itemId) const;
    int GetRemainingAttemps() const;
    int GetRemainingItems() const;
    int GetCorrectAnswers() const;
    int GetQuestionsNumber() const { return static_cast<int>(searchStatus.size()); }
    std::shared_ptr<DBItemSearch> GetCurrentSearch() const { return currentSearch; }
    bool CheckIfSearchIsFinished() const { return GetRemainingItems() == 0; }
    // The entry of the question chosen last, or none.
    CurrentSearchStatus* GetCurrentSearchStatus();
    const CurrentSearchStatus* GetCurrentSearchStatus() const;
    // A question chosen last is still in progress, so a guess has one to act on.
    bool HasQuestionInProgress() const { return GuessedEntry() != nullptr; }

    static void ResetClassState() { instance.Reset(); }

private:
    // The first entry of the question chosen last that is still in progress: of two questions
    // naming one exhibit, a find marks one and the next find the other.
    CurrentSearchStatus* GuessedEntry();
    const CurrentSearchStatus* GuessedEntry() const;
};
