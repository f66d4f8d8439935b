/*
 * Keeps the progress of one item search, with a status and the tries left for each question in
 * searchStatus. StartItemSearch chooses the question by its exhibit id, GuessItem judges guesses
 * against currentItem, and the getters count over the same entries. The exhibit panel's seams are
 * filled during static initialisation with lambdas that look the controller up when called, so
 * they can answer false, zero or no value while there is none.
 */
#include "ui/search/ItemSearchController.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "host/core/Log.h"
#include "ui/exhibit/ExhibitPanelSeams.h"

namespace {

// The phrase in what completes the warning, as in "to guess in". Callers must test the result for
// null.
ItemSearchController* Instance(const char* what) {
    ItemSearchController* controller = ItemSearchController::instance.Get();
    if (!controller) host::log::Warning(std::string("There is no ItemSearchController ") + what);
    return controller;
}

void NoQuestionInProgress() {
    host::log::Warning("There is no question in progress to guess for");
}

// The exhibit panel reaches the search through its seams.
[[maybe_unused]] const bool SEAMS_FILLED = [] {
    // Takes the instance directly, so that asking without a controller is answered false with no
    // warning.
    ExhibitPanelSeams::isSearchInProgress = [] {
        auto* c = ItemSearchController::instance.Get();
        return c && c->IsSearchInProgress();
    };
    // No value means that no guess was taken, as opposed to false for a wrong one. GuessItem alone
    // returns false for both, hence the test before it.
    ExhibitPanelSeams::guessItem = [](int exhibitId) -> std::optional<bool> {
        auto* c = Instance("to guess in");
        if (!c) return std::nullopt;
        if (!c->HasQuestionInProgress()) {
            NoQuestionInProgress();
            return std::nullopt;
        }
        return c->GuessItem(exhibitId);
    };
    ExhibitPanelSeams::getRemainingItems = [] {
        auto* c = Instance("to count the items left");
        return c ? c->GetRemainingItems() : 0;
    };
    ExhibitPanelSeams::getRemainingAttemps = [] {
        auto* c = Instance("to count the tries left");
        return c ? c->GetRemainingAttemps() : 0;
    };
    ExhibitPanelSeams::checkIfSearchIsFinished = [] {
        auto* c = Instance("to finish");
        return c && c->CheckIfSearchIsFinished();
    };
    return true;
}();

}  // namespace

// The first controller keeps the role. A later one destroys its own object and returns before it
// can replace instance.
void ItemSearchController::OnCreated() {
    if (instance && instance.Get() != this) {
        host::Destroy(&GetObject());
        return;
    }
    instance = this;
}

void ItemSearchController::StartItemSearch(std::shared_ptr<DBItemSearch> itemSearch, int itemId) {
    if (!itemSearch) {
        host::log::Warning("There is no item search to start");
        return;
    }
    searchInProgress = true;
    currentItem = itemId;
    // Compared by id, so another record of the same search keeps the progress made, and
    // currentSearch stays on the record it had. At most the chosen exhibit's question is left in
    // progress; one left midway goes back to NotFound.
    if (currentSearch && currentSearch->id == itemSearch->id) {
        // A question taken up again goes on with the tries it had left.
        for (auto& entry : searchStatus) {
            if (entry.itemId == itemId)
                entry.status = SearchStatus::SearchInProgress;
            else if (entry.status == SearchStatus::SearchInProgress)
                entry.status = SearchStatus::NotFound;
        }
        return;
    }
    currentSearch = std::move(itemSearch);
    // Another search starts afresh: with questions for exhibits 4, 7 and 9 and itemId 7, the
    // entries become NotFound, SearchInProgress and NotFound, each with SEARCH_TRIES tries.
    searchStatus.clear();
    for (const auto& question : currentSearch->questions)
        searchStatus.push_back(
            {question.exhibitId,
             question.exhibitId == itemId ? SearchStatus::SearchInProgress : SearchStatus::NotFound,
             SEARCH_TRIES});
}

bool ItemSearchController::GuessItem(int exhibitId) {
    // Only a question still in progress takes a guess.
    CurrentSearchStatus* entry = GuessedEntry();
    if (!entry) {
        NoQuestionInProgress();
        return false;
    }
    bool right = exhibitId == currentItem;
    // A right guess costs no try. With two tries left, one wrong guess leaves the question open
    // with one, and the next brings it to zero and fails it.
    if (right) {
        entry->status = SearchStatus::ItemFound;
    } else if (--entry->triesLeft <= 0) {
        entry->status = SearchStatus::SearchFailed;
    }
    // Asked after the status has changed, so that this guess is taken into account.
    if (CheckIfSearchIsFinished()) searchInProgress = false;
    return right;
}

// NotFound is also the answer for a search that is not the current one and for an exhibit it does
// not ask for.
SearchStatus ItemSearchController::GetItemSearchStatus(int searchId, int itemId) const {
    if (!currentSearch || currentSearch->id != searchId) return SearchStatus::NotFound;
    for (const auto& entry : searchStatus)
        if (entry.itemId == itemId) return entry.status;
    return SearchStatus::NotFound;
}

int ItemSearchController::GetRemainingAttemps() const {
    // The tries of the question the next guess reaches.
    const CurrentSearchStatus* entry = GuessedEntry();
    // Once the question is settled no entry takes guesses, and the current item's own entry is
    // read instead: zero after a failure, or the tries that were left when it was found.
    if (!entry) entry = GetCurrentSearchStatus();
    return entry ? entry->triesLeft : 0;
}

// Failed questions no longer count as remaining: of one found, one failed, one in progress and one
// not found, two remain.
int ItemSearchController::GetRemainingItems() const {
    return static_cast<int>(std::count_if(searchStatus.begin(), searchStatus.end(), [](const auto& e) {
        return e.status == SearchStatus::NotFound || e.status == SearchStatus::SearchInProgress;
    }));
}

int ItemSearchController::GetCorrectAnswers() const {
    return static_cast<int>(std::count_if(searchStatus.begin(), searchStatus.end(),
                                          [](const auto& e) { return e.status == SearchStatus::ItemFound; }));
}

// The pointer leads into searchStatus and is good only until StartItemSearch rebuilds that vector,
// so don't store it.
ItemSearchController::CurrentSearchStatus* ItemSearchController::GetCurrentSearchStatus() {
    for (auto& entry : searchStatus)
        if (entry.itemId == currentItem) return &entry;
    return nullptr;
}

const ItemSearchController::CurrentSearchStatus* ItemSearchController::GetCurrentSearchStatus() const {
    // Casting const away is harmless here because the other overload only reads.
    return const_cast<ItemSearchController*>(this)->GetCurrentSearchStatus();
}

// Unlike GetCurrentSearchStatus, this also requires the question to be in progress, which keeps a
// found or failed one from taking more guesses.
ItemSearchController::CurrentSearchStatus* ItemSearchController::GuessedEntry() {
    for (auto& entry : searchStatus)
        if (entry.itemId == currentItem && entry.status == SearchStatus::SearchInProgress) return &entry;
    return nullptr;
}

const ItemSearchController::CurrentSearchStatus* ItemSearchController::GuessedEntry() const {
    return const_cast<ItemSearchController*>(this)->GuessedEntry();
}

HOST_COMPONENT(ItemSearchController);
