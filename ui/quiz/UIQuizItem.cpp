/*
 * Fills a quiz row from its record and hands that record back to the list when the row is pressed.
 * SetQuizItem stores the quiz and the list, on which the other methods depend. The result text is
 * written by ShowResult both at filling and on a language change, which the row follows between
 * OnEnabled and OnDisabled.
 */
#include "ui/quiz/UIQuizItem.h"

#include <limits>
#include <utility>

#include "content/FollowLanguage.h"
#include "content/ProfileController.h"
#include "content/UISpriteDownload.h"
#include "host/core/Log.h"
#include "host/core/Math.h"
#include "ui/completion/ActivityRow.h"
#include "ui/quiz/UIQuizList.h"

void UIQuizItem::SetQuizItem(std::shared_ptr<DBQuiz> newQuiz, UIQuizList* list) {
    quiz = std::move(newQuiz);
    quizList = list;
    if (!quiz) return;
    if (quizName) quizName->text = quiz->name;
    if (quizDescription) quizDescription->text.clear();
    if (auto* download = GetObject().GetComponent<UISpriteDownload>()) download->LoadSprite(quiz->spriteUrl);
    // Every star up to and including the rounded rating: a rating of 0 still lights one.
    const int rounded = host::RoundHalfToEven(quiz->quizRating);
    // A rounded rating of 4 asks for five stars. The comparison keeps the added one from
    // overflowing int at its largest value.
    const int lit = rounded < std::numeric_limits<int>::max() ? rounded + 1 : rounded;
    ui::LightStars(starImages, lit, activeRating, inactiveRating);
    ShowResult();
}

// Reads quiz without a test, so callers must make sure it is set. With no ProfileController the
// result passed on is -1.
void UIQuizItem::ShowResult() {
    const int result =
        ProfileController::instance ? ProfileController::instance->GetQuizResult(quiz->id) : -1;
    ui::ShowResult(resultObject.Get(), resultText.Get(), result, static_cast<int>(quiz->questions.size()));
}

void UIQuizItem::OnEnabled() {
    FollowLanguage(*this, &UIQuizItem::Localize, true);
}

void UIQuizItem::OnDisabled() {
    FollowLanguage(*this, &UIQuizItem::Localize, false);
}

void UIQuizItem::Localize() {
    // The row may be enabled, and so hear of a language change, before it has been given a quiz.
    if (quiz) ShowResult();
}

void UIQuizItem::StartQuiz() {
    if (!quizList || !quiz) {
        host::log::Warning("The quiz row has no quiz or list to start");
        return;
    }
    quizList->StartQuiz(quiz);
}

HOST_COMPONENT(UIQuizItem);
