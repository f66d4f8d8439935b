/*
 * Builds the quiz rows whenever the list is enabled and swaps the list for the quiz panel when a
 * row is pressed. Rows get a pointer to this list, through which their press comes back to
 * StartQuiz.
 */
#include "ui/quiz/UIQuizList.h"

#include <utility>

#include "content/DataManager.h"
#include "host/core/Log.h"
#include "ui/common/ListBuilder.h"
#include "ui/quiz/UIQuizItem.h"
#include "ui/quiz/UIQuizPanel.h"

void UIQuizList::OnEnabled() {
    if (!DataManager::instance) {
        host::log::Warning("There is no DataManager to list the quizzes");
        return;
    }
    SharedList<DBQuiz> quizzes = DataManager::instance->GetQuiz();
    if (!quizzes) return;
    ui::ListSpec spec{parentRoot, itemPrefab};
    spec.fillOrder = ui::FillOrder::ShowThenFill;
    ui::BuildRows(spec, *quizzes, [&](host::Object& row, const std::shared_ptr<DBQuiz>& quiz) {
        if (auto* item = row.GetComponent<UIQuizItem>()) item->SetQuizItem(quiz, this);
    });
}

void UIQuizList::StartQuiz(std::shared_ptr<DBQuiz> quiz) {
    UIQuizPanel* panel = quizPanel.Get();
    // Tested before the list is hidden, so that a missing panel does not leave the visitor with
    // neither.
    if (!panel) {
        host::log::Warning("The quiz list has no quiz panel to start the quiz on");
        return;
    }
    GetObject().SetActive(false);
    // Must come before SetQuestion: for a quiz without questions that call hides the panel again
    // and opens the completion panel, which a later SetActive(true) would spoil.
    panel->GetObject().SetActive(true);
    panel->correctAnswers = 0;
    panel->currentQuiz = std::move(quiz);
    panel->SetQuestion(0);
}

HOST_COMPONENT(UIQuizList);
