/*
 * Reports a finished quiz, item search, tour or minigame to the profile and shows the visitor the
 * result. Showing a panel reads the finished activity from its controller, writes the texts and
 * grants the achievement; hiding it sends the star rating, except for the minigame, which has
 * none. Each Localize rebuilds only the sentence, so a language change while the panel is open
 * reports nothing twice. The tour and minigame panels are also reached from outside, through
 * function slots filled here.
 */
#include "ui/completion/CompletionPanels.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "content/Constants.h"
#include "content/FollowLanguage.h"
#include "content/LocalizationText.h"
#include "content/ProfileController.h"
#include "host/core/Log.h"
#include "ui/quiz/UIQuizPanel.h"
#include "ui/search/ItemSearchController.h"
#include "ui/tour/TourCompletion.h"
#include "world/minigame/GameSeams.h"
#include "world/minigame/ScopeController.h"
#include "world/tours/TourController.h"

namespace completion {

namespace {
// The search resumes after the inserted value, so a value that itself contained the mark would not
// be replaced again without end.
void ReplaceAll(std::string& text, std::string_view mark, const std::string& value) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
}

int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

// A signed-out visitor gets the text stored under the same key with "Logout" added. Marks that a
// text does not contain are simply not replaced, so callers without numbers can leave them out.
std::string Sentence(std::string_view key, bool signedIn, int64_t number1, int64_t number2) {
    std::string text = LocalizationText::GetText(signedIn ? std::string(key) : std::string(key) + "Logout");
    ReplaceAll(text, "%NUMBER1%", std::to_string(number1));
    ReplaceAll(text, "%NUMBER2%", std::to_string(number2));
    return text;
}

// The product is formed in 64 bits and then clamped, because an int multiplication could overflow.
int AnswerPoints(int answers) {
    return ClampToInt(static_cast<int64_t>(answers) * Constants::QUIZ_ANSWER_ACHIEVEMENT_POINTS);
}

// Ten points a hit less one a second, but never less than the number of hits: 12 hits in 45
// seconds give 120 - 45 = 75, while 3 hits in 60 seconds would give -30 and are raised to 3.
int MinigamePoints(int hits, int seconds) {
    const int64_t points = static_cast<int64_t>(hits) * 10 - seconds;
    return ClampToInt(std::clamp<int64_t>(points, std::min<int64_t>(hits, std::numeric_limits<int>::max()),
                                          std::numeric_limits<int>::max()));
}

}  // namespace completion

namespace {

ProfileController* Profile() {
    return ProfileController::instance.Get();
}
bool SignedIn() {
    return Profile() && Profile()->IsLoggedin();
}
void SetText(host::TextWidget* widget, const std::string& text) {
    if (widget) widget->text = text;
}
// Does not ask whether the visitor is signed in; only a missing profile controller skips the
// grant.
void Grant(const std::string& name, int points) {
    if (Profile()) Profile()->CompleteAchievement(Achievement(name, points));
}
// The score to send on hiding, or 0 for none.
int ChosenScore(const RatingSlider* slider) {
    return slider && slider->ratingSet ? slider->Score() : 0;
}

// Gives null both for a missing panel and for a panel without a quiz, so callers that get a quiz
// may use the panel without a further check.
std::shared_ptr<DBQuiz> Quiz(const host::Ref<UIQuizPanel>& panel) {
    std::shared_ptr<DBQuiz> quiz = panel ? panel->GetCurrentQuiz() : nullptr;
    if (!quiz) host::log::Warning("The quiz completion panel has no quiz to report");
    return quiz;
}
std::shared_ptr<DBItemSearch> Search() {
    std::shared_ptr<DBItemSearch> search =
        ItemSearchController::instance ? ItemSearchController::instance->GetCurrentSearch() : nullptr;
    if (!search) host::log::Warning("The item-search completion panel has no search to report");
    return search;
}
std::shared_ptr<DBTour> Tour() {
    std::shared_ptr<DBTour> tour =
        TourController::instance ? TourController::instance->GetCurrentTour() : nullptr;
    if (!tour) host::log::Warning("The tour completion panel has no tour to report");
    return tour;
}

}  // namespace

void UIQuizCompleted::OnEnabled() {
    FollowLanguage(*this, &UIQuizCompleted::Localize, true);
    ratingSlider = GetObject().GetComponent<RatingSlider>();
    std::shared_ptr<DBQuiz> quiz = Quiz(quizPanel);
    if (!quiz) return;
    const int right = quizPanel->GetCorrectAnswers();
    const int points = completion::AnswerPoints(right);
    Localize();
    SetText(pointsText.Get(), std::to_string(points));
    // The profile is told the number of right answers, while the achievement carries the points.
    // Its name holds the id, so quiz 7 is granted as "QUIZ_7".
    if (Profile()) Profile()->CompleteQuiz(quiz->id, right);
    Grant("QUIZ_" + std::to_string(quiz->id), points);
}

void UIQuizCompleted::Localize() {
    // Checked again here because a language change can call this while there is no quiz, when
    // OnEnabled has returned early.
    if (!quizPanel || !quizPanel->GetCurrentQuiz()) return;
    SetText(resultText.Get(), completion::Sentence("@YouHaveXOutOfYAndGot", SignedIn(), quizPanel->GetCorrectAnswers(),
                                                   quizPanel->GetTotalQuestion()));
}

void UIQuizCompleted::OnDisabled() {
    FollowLanguage(*this, &UIQuizCompleted::Localize, false);
    const int score = ChosenScore(ratingSlider.Get());
    // Tested before the quiz is looked up, so closing the panel unrated does not log a missing
    // quiz.
    if (score == 0 || !Profile()) return;
    if (std::shared_ptr<DBQuiz> quiz = Quiz(quizPanel)) Profile()->RateQuiz(quiz->id, score);
}

void UIQuizCompleted::ShareQuiz() {
    if (Profile()) Profile()->ShateQuiz();
}

void UISearchCompleted::OnEnabled() {
    FollowLanguage(*this, &UISearchCompleted::Localize, true);
    ratingSlider = GetObject().GetComponent<RatingSlider>();
    std::shared_ptr<DBItemSearch> search = Search();
    if (!search) return;
    // Search has just returned a search, which it can only get from a live controller, so the
    // instance needs no test here.
    const int found = ItemSearchController::instance->GetCorrectAnswers();
    const int points = completion::AnswerPoints(found);
    Localize();
    SetText(pointsText.Get(), std::to_string(points));
    if (Profile()) Profile()->CompleteItemSearch(search->id, found);
    Grant("ITEMSEARCH_" + std::to_string(search->id), points);
}

void UISearchCompleted::Localize() {
    const ItemSearchController* controller = ItemSearchController::instance.Get();
    if (!controller || !controller->GetCurrentSearch()) return;
    SetText(resultText.Get(), completion::Sentence("@YouHaveFoundXOutOfYItems", SignedIn(),
                                                   controller->GetCorrectAnswers(), controller->GetQuestionsNumber()));
}

void UISearchCompleted::OnDisabled() {
    FollowLanguage(*this, &UISearchCompleted::Localize, false);
    const int score = ChosenScore(ratingSlider.Get());
    if (score == 0 || !Profile()) return;
    if (std::shared_ptr<DBItemSearch> search = Search()) Profile()->RateItemSearch(search->id, score);
}

void UISearchCompleted::ShareSearch() {
    if (Profile()) Profile()->ShateItemSearch();
}

namespace {
// The tour completion panels in existence, hidden ones too: a hidden panel's behaviour has not
// been created yet, so it is found by its construction.
std::vector<UITourCompleted*>& TourPanels() {
    // Built on the first call, so it exists before the first panel adds itself, whenever that
    // happens.
    static std::vector<UITourCompleted*> panels;
    return panels;
}
}  // namespace

UITourCompleted::UITourCompleted() {
    TourPanels().push_back(this);
    // The function captures nothing and looks the list up when called, so it stays valid after the
    // panel that installed it is gone. With several panels, the one constructed earliest is shown.
    TourCompletion::showCompletionPanel = [] {
        if (TourPanels().empty()) {
            host::log::Warning("There is no tour completion panel to show");
            return;
        }
        TourPanels().front()->GetObject().SetActive(true);
    };
}

UITourCompleted::~UITourCompleted() {
    std::erase(TourPanels(), this);
    // The slot is emptied with the last panel, so code that tests it can tell that there is no
    // panel left.
    if (TourPanels().empty()) TourCompletion::showCompletionPanel = nullptr;
}

void UITourCompleted::OnEnabled() {
    FollowLanguage(*this, &UITourCompleted::Localize, true);
    ratingSlider = GetObject().GetComponent<RatingSlider>();
    // Cleared before the tour is looked up, so a showing without a tour does not keep the flag of
    // the previous one and let Localize announce a completed tour.
    filled = false;
    std::shared_ptr<DBTour> tour = Tour();
    if (!tour) return;
    // Has to come before Localize, which writes nothing while the flag is off.
    filled = true;
    Localize();
    SetText(pointsText.Get(), std::to_string(tour->achievementPoints));
    Grant("TOUR_" + std::to_string(tour->id), tour->achievementPoints);
}

void UITourCompleted::Localize() {
    if (filled) SetText(completedText.Get(), completion::Sentence("@YouHaveCompletedTheTourAndGot", SignedIn()));
}

void UITourCompleted::OnDisabled() {
    FollowLanguage(*this, &UITourCompleted::Localize, false);
    const int score = ChosenScore(ratingSlider.Get());
    if (score == 0 || !Profile()) return;
    if (std::shared_ptr<DBTour> tour = Tour()) Profile()->RateTour(tour->id, score);
}

void UITourCompleted::ShareTour() {
    if (Profile())
        Profile()->ShareTour(TourController::instance ? TourController::instance->GetCurrentTour() : nullptr);
}

void UIMinigameCompleted::OnEnabled() {
    FollowLanguage(*this, &UIMinigameCompleted::Localize, true);
    // Without a game set in the scene, the game hands itself over once the panel is shown.
    if (scopeController) ShowResult();
}

void UIMinigameCompleted::ShowResult() {
    // Both OnEnabled and the game's handover can lead here during one showing; the flag lets only
    // the first of them grant the achievement.
    if (reported || !scopeController) return;
    reported = true;
    const int points = completion::MinigamePoints(scopeController->GetHits(), scopeController->GetTime());
    Localize();
    SetText(resultText.Get(), std::to_string(points));
    Grant("SHOOTING_0", points);
}

void UIMinigameCompleted::OnDisabled() {
    FollowLanguage(*this, &UIMinigameCompleted::Localize, false);
    // Rearms the report, so the next showing counts as a new game.
    reported = false;
}

void UIMinigameCompleted::Localize() {
    if (reported) SetText(completedText.Get(), completion::Sentence("@YouHaveCompletedTheGameAndGot", SignedIn()));
}

void UIMinigameCompleted::ShareMinigame() {
    if (Profile()) Profile()->ShareMinigame();
}

namespace {
[[maybe_unused]] const bool MINIGAME_SEAM_FILLED = [] {
    // Stores the game first and reports only if the panel is already visible; otherwise OnEnabled
    // finds the stored game and reports it then. False tells the caller that the object has no
    // minigame completion panel.
    GameSeams::minigameResultShown = [](host::Object& panel, ScopeController& game) {
        auto* completed = panel.GetComponent<UIMinigameCompleted>();
        if (!completed) return false;
        completed->scopeController = &game;
        if (panel.ActiveInHierarchy()) completed->ShowResult();
        return true;
    };
    return true;
}();
}  // namespace

HOST_COMPONENT(UIQuizCompleted);
HOST_COMPONENT(UISearchCompleted);
HOST_COMPONENT(UITourCompleted);
HOST_COMPONENT(UIMinigameCompleted);
