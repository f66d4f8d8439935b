/*
 * Runs a quiz as a small state machine moved on by taps and frames. SetQuestion shows a question
 * and clears questionAnswered; RecieveAnswer scores the first tap and sets it, which starts the
 * timing in OnEveryFrame. That waits, shows the verdict, blinks the right button and calls
 * SetQuestion with the next index. An index past the last question swaps this panel for the
 * completion one.
 */
#include "ui/quiz/UIQuizPanel.h"

#include <string>
#include <utility>

#include "host/core/Host.h"
#include "host/core/Log.h"

// Null when there is no quiz or the index is out of range, as with a quiz that has no questions.
const DBQuiz::QuizQuestion* UIQuizPanel::Question() const {
    if (!currentQuiz || currentQuestion < 0 || currentQuestion >= GetTotalQuestion()) return nullptr;
    return &currentQuiz->questions[static_cast<size_t>(currentQuestion)];
}

UIQuizButton* UIQuizPanel::Button(int index) const {
    if (index < 0 || index >= static_cast<int>(quizButtons.size())) return nullptr;
    return quizButtons[static_cast<size_t>(index)].Get();
}

int UIQuizPanel::GetTotalQuestion() const {
    return currentQuiz ? static_cast<int>(currentQuiz->questions.size()) : 0;
}

// The first answer with the right id wins. The index may lie beyond the buttons, so callers must
// check it before using it as a button number.
int UIQuizPanel::GetRightAnswerIndex() const {
    const DBQuiz::QuizQuestion* question = Question();
    if (!question) return -1;
    for (size_t i = 0; i < question->answers.size(); ++i)
        if (question->answers[i].id == question->rightAnswer) return static_cast<int>(i);
    return -1;
}

void UIQuizPanel::StartQuiz(std::shared_ptr<DBQuiz> quiz) {
    currentQuiz = std::move(quiz);
    correctAnswers = 0;
    SetQuestion(0);
}

void UIQuizPanel::SetQuestion(int number) {
    if (!currentQuiz) {
        host::log::Warning("The quiz panel has no quiz to show a question of");
        return;
    }
    if (number < 0) {
        host::log::Warning("The quiz panel has no question " + std::to_string(number) + " to show");
        return;
    }
    // Reached after the last question, and at once for a quiz with none. The score and the quiz
    // are kept for the completion panel to read.
    if (number >= GetTotalQuestion()) {
        if (quizCompletedPanel) quizCompletedPanel->SetActive(true);
        GetObject().SetActive(false);
        return;
    }
    currentQuestion = number;
    // Lets the next tap in and stops the timing in OnEveryFrame.
    questionAnswered = false;
    const DBQuiz::QuizQuestion& question = currentQuiz->questions[static_cast<size_t>(number)];
    if (questionNumber)
        questionNumber->text = std::to_string(number + 1) + " / " + std::to_string(GetTotalQuestion());
    if (questionText) questionText->text = question.question;
    for (int j = 0; j < QUESTION_NUMBER; ++j) {
        UIQuizButton* button = Button(j);
        if (!button) continue;
        const bool offered = j < static_cast<int>(question.answers.size());
        // Buttons without an answer are hidden: a question with three answers hides the fourth.
        button->GetObject().SetActive(offered);
        if (!offered) continue;
        if (button->answerText) button->answerText->text = question.answers[static_cast<size_t>(j)].answer;
        // Clears the selected or wrong look left from the question before.
        button->DeselectButton();
    }
}

void UIQuizPanel::RecieveAnswer(int number) {
    // Further taps are dropped until SetQuestion shows a question, so an answer can't be changed
    // or scored twice.
    if (questionAnswered) return;
    const DBQuiz::QuizQuestion* question = Question();
    // Only a shown button answers: answers past the fourth have none.
    if (!question || number < 0 || number >= QUESTION_NUMBER ||
        number >= static_cast<int>(question->answers.size())) {
        host::log::Warning("The quiz panel has no answer " + std::to_string(number) + " to take");
        return;
    }
    questionAnswered = true;
    answerBlinking = false;
    answeredNumber = number;
    if (UIQuizButton* button = Button(number)) button->SelectButton();
    selectedDelay = 0;
    // By id alone: the right answer may sit at any position.
    if (question->answers[static_cast<size_t>(number)].id == question->rightAnswer) ++correctAnswers;
}

void UIQuizPanel::OnEveryFrame() {
    if (!questionAnswered) return;
    const float dt = GetObject().GetHost().DeltaTime();
    // A right answer that no button shows is not highlighted; the delays run all the same.
    UIQuizButton* right = GetRightAnswerIndex() < QUESTION_NUMBER ? Button(GetRightAnswerIndex()) : nullptr;
    if (!answerBlinking) {
        // With frames of 0.4 s the sum goes 0.4, 0.8, 1.2, and the verdict falls on the third
        // frame.
        selectedDelay += dt;
        if (selectedDelay <= SELECTED_DELAY) return;
        answerBlinking = true;
        blinkingDelay = 0;
        blinkNumber = 0;
        // The right button is lit at this point in either case: by the tap if that was right,
        // otherwise just below.
        correctButtonSelected = true;
        const DBQuiz::QuizQuestion* question = Question();
        const bool wrong = question && answeredNumber < static_cast<int>(question->answers.size()) &&
                           question->answers[static_cast<size_t>(answeredNumber)].id != question->rightAnswer;
        if (wrong) {
            if (UIQuizButton* tapped = Button(answeredNumber)) tapped->WrongButton();
            if (right) right->SelectButton();
        }
        return;
    }
    blinkingDelay += dt;
    if (blinkingDelay <= BLINK_DELAY) return;
    // The excess is carried over to keep the rhythm even: 0.25 s gives one toggle and leaves 0.05
    // s. A long frame still makes a single toggle.
    blinkingDelay -= BLINK_DELAY;
    ++blinkNumber;
    if (right) {
        if (correctButtonSelected)
            right->DeselectButton();
        else
            right->SelectButton();
    }
    correctButtonSelected = !correctButtonSelected;
    // Starting lit, six toggles end lit again, about 1.2 s after the verdict; then the quiz moves
    // on.
    if (blinkNumber >= BLINKS) SetQuestion(currentQuestion + 1);
}

HOST_COMPONENT(UIQuizPanel);
